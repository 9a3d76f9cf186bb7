#pragma once
// Location codes of the gage library, study directory and study file
// operations, as the ErrorTrap shows them in its system error text. One code
// per operation, so the code names the step that failed.

namespace workbench::location {

// Gage library.
inline constexpr int kLibraryOpen = 200;
inline constexpr int kLibraryLength = 201;
inline constexpr int kLibraryReadList = 202;
inline constexpr int kLibraryReadFree = 203;
inline constexpr int kLibraryWriteGage = 204;
inline constexpr int kLibraryReadGage = 205;
inline constexpr int kLibraryReadForRemove = 206;
inline constexpr int kLibraryWriteDeleted = 207;
inline constexpr int kLibraryClose = 208;

// Study directory.
inline constexpr int kIndexOpen = 210;
inline constexpr int kIndexLength = 211;
inline constexpr int kIndexReadHeader = 212;
inline constexpr int kIndexReadEntries = 213;
inline constexpr int kIndexReadEntry = 214;
inline constexpr int kIndexWriteLastEntry = 215;
inline constexpr int kIndexWriteHeaderNew = 216;
inline constexpr int kIndexWriteEntry = 217;
inline constexpr int kIndexWritePrevious = 218;
inline constexpr int kIndexWriteNext = 219;
inline constexpr int kIndexWriteHeaderDelete = 220;
inline constexpr int kIndexWriteDeletedEntry = 221;
inline constexpr int kIndexClose = 222;

// Study data files.
inline constexpr int kDataOpen = 230;
inline constexpr int kDataLength = 231;
inline constexpr int kDataReadHeader = 232;
inline constexpr int kDataReadRecord = 233;
inline constexpr int kDataReadHeaderForSave = 234;
inline constexpr int kDataWriteHeader = 235;
inline constexpr int kDataClose = 236;
inline constexpr int kDataRemove = 237;
// Saving the measurements of a study (saveStudyData).
inline constexpr int kDataReadRecordForSave = 250;
inline constexpr int kDataWriteRecord = 251;

// Gage removal.
inline constexpr int kRemoveCloseAll = 240;
inline constexpr int kRemoveListDirectory = 241;
// Files left at a free record by a save cut short, removed before a new gage
// takes the record.
inline constexpr int kRemoveLeftover = 242;

// The save lock of the data directory.
inline constexpr int kSaveLockOpen = 245;
inline constexpr int kSaveLockBusy = 246;

}  // namespace workbench::location
