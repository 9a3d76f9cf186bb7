#pragma once
// The attribute agreement study: m appraisers (1-5) rate n parts (1-50) r
// times each (1-5), against a standard rating of each part when one is
// known. Over the parts whose every rating (and standard) is given, in
// double precision:
//
//   Agreement (matched of inspected parts, %, exact 95 % interval):
//     within an appraiser     all of its r ratings of the part agree;
//     appraiser vs standard   all of its r ratings equal the standard;
//     between appraisers      all m x r ratings of the part agree;
//     all vs standard         all m x r ratings equal the standard.
//   Fleiss' kappa: within an appraiser (raters: its trials); between
//     appraisers (raters: every appraiser x trial); an appraiser vs the
//     standard: for each trial t the kappa of trial t beside the standard,
//     then their mean; all appraisers vs the standard: the mean of theirs.
//   Cohen's kappa with its cross-tabulation: an appraiser vs the standard
//     (its (rating, standard) pairs of every trial), all appraisers vs the
//     standard (every pair pooled), each pair of appraisers (trial k of one
//     beside trial k of the other, part by part).
//   Ordinal scale: Kendall's W within an appraiser (its trials) and between
//     appraisers (every rating), Kendall's tau-b of each pair of appraisers
//     and of each appraiser vs the standard, paired by (part, trial).
//   Binary scale with a standard, per appraiser: effectiveness (the
//     appraiser vs standard agreement), miss rate (ratings of parts whose
//     standard is not the accept rating that were rated accept, of all
//     ratings of such parts), false alarm rate (ratings of parts whose
//     standard is the accept rating rated otherwise, of all ratings of
//     such parts); each judged acceptable at effectiveness >= 90 %, miss
//     rate <= 2 %, false alarm rate <= 5 %, marginal at >= 80 %, <= 5 %,
//     <= 10 %, else unacceptable.
//   Kappa bands: above 0.75 good, 0.40 to 0.75 fair, below 0.40 poor, on
//     the kappa as shown (4 decimals).
//   Verdict: with a binary scale and a standard the worst of every
//     appraiser's three verdicts; otherwise Fleiss' kappa between
//     appraisers, good acceptable, fair marginal, poor unacceptable.
//
// A figure that cannot be had carries the reason why; a mean of kappas
// leaves out those that are not available. The computation never stops.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "attribute/agreement_statistics.h"
#include "attribute/attribute_study.h"

namespace attribute {

// Why a figure is not available.
enum class Reason {
  None,
  // Of the whole study:
  NoCompletePart,     // every part has a blank rating
  TooManyRatings,     // more than 10 different ratings
  NotWholeNumber,     // an ordinal rating that is not a whole number
  // Of a figure:
  OneTrial,           // nothing within an appraiser
  OneAppraiser,       // nothing between appraisers
  OnePart,            // no ranking of one part
  NoStandard,         // the study has no known standard
  NotBinary,          // a binary study with more than two different ratings
  NoAcceptRating,     // a binary study without its accept rating
  AcceptNotRated,     // the accept rating is none of the ratings
  NoRejectStandard,   // no part whose standard is not the accept rating
  NoAcceptStandard,   // no part whose standard is the accept rating
  OneCategory,        // every rating one category: chance agreement 1
  AllTied,            // a rater gives every part the same rating
  NotOrdinal,         // Kendall's figures are for an ordinal scale
};

// The notice text of a reason, "N/A: ..."; empty for None.
std::string_view reasonText(Reason reason);

struct Agreement {
  int matched = 0, inspected = 0;
  double percent = 0.0;  // 0 to 100
  Interval interval;     // in percent
  Reason reason = Reason::None;
  bool available() const { return reason == Reason::None; }
};

struct Statistic {
  double value = 0.0;
  Reason reason = Reason::None;
  bool available() const { return reason == Reason::None; }
};

enum class KappaBand { NotAvailable, Good, Fair, Poor };
enum class Verdict { NotAvailable, Acceptable, Marginal, Unacceptable };

inline constexpr int kStatisticPlaces = 4;
inline constexpr int kPercentPlaces = 2;

KappaBand kappaBand(const Statistic& kappa);
// "Good agreement", "Fair agreement", "Poor agreement", "N/A".
std::string_view bandText(KappaBand band);
// "Acceptable", "Marginal", "Unacceptable", "N/A".
std::string_view verdictText(Verdict verdict);

struct AppraiserResults {
  Agreement within, vsStandard;
  Statistic fleissWithin;
  std::array<Statistic, kMaxTrials + 1> fleissVsStandardByTrial{};  // trial 1 to r
  Statistic fleissVsStandard;
  Statistic cohenVsStandard;
  CrossTable crossVsStandard;  // rows: the appraiser's rating, columns: the standard
  Statistic kendallWithin, tauVsStandard;
  Agreement effectiveness, missRate, falseAlarmRate;
  Verdict effectivenessVerdict = Verdict::NotAvailable, missVerdict = Verdict::NotAvailable,
          falseAlarmVerdict = Verdict::NotAvailable;
};

struct PairResults {
  int first = 0, second = 0;  // appraisers, first < second
  Statistic cohen, tauB;
  CrossTable cross;           // rows: the first appraiser's rating
};

struct AttributeStudy {
  AttributeCounts counts;
  RatingScale scale = RatingScale::Binary;
  std::string acceptRating;
  bool knownStandard = true;
  const AttributeRatings* ratings = nullptr;
};

struct AttributeResults {
  Reason studyReason = Reason::None;  // none of the figures can be had
  int parts = 0;                      // parts in the tables
  int blankParts = 0;                 // parts left out for a blank rating
  std::vector<std::string> categories;  // the study's ratings in table order
  std::vector<AppraiserResults> appraisers;  // [0] is appraiser A
  std::vector<PairResults> pairs;     // (A,B), (A,C) ... (D,E)
  Agreement between, allVsStandard;
  Statistic fleissBetween, fleissAllVsStandard;
  Statistic cohenAllVsStandard;
  CrossTable crossAllVsStandard;
  Statistic kendallBetween;
  Verdict verdict = Verdict::NotAvailable;
  Reason verdictReason = Reason::None;
  bool verdictByEffectiveness = false;  // else by Fleiss' kappa between appraisers
  int worstAppraiser = 0;     // lowest effectiveness, the first of equals; 0: none
  int lowestWithin = 0;       // lowest within-appraiser %, the first of equals; 0: none
};

AttributeResults computeAttributeAgreement(const AttributeStudy& study);

// The rating's category label: the text without blanks, on an ordinal scale
// the whole number it stands for ("01" is "1").
std::string categoryLabel(std::string_view rating, RatingScale scale);

}  // namespace attribute
