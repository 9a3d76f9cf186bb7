#include "workbench/configuration.h"

namespace workbench {

std::vector<std::string> readInputFields(std::string_view text) {
  if (auto eof = text.find('\x1a'); eof != std::string_view::npos) text = text.substr(0, eof);
  std::vector<std::string> values;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto atLineEnd = [&](std::size_t k) { return k >= n || text[k] == '\r' || text[k] == '\n'; };
  auto skipLineEnd = [&](std::size_t& k) {
    if (k < n && text[k] == '\r') ++k;
    if (k < n && text[k] == '\n') ++k;
  };
  while (i < n) {
    while (i < n && text[i] == ' ') ++i;
    std::string value;
    if (i < n && text[i] == '"') {
      ++i;
      while (!atLineEnd(i) && text[i] != '"') value.push_back(text[i++]);
      if (i < n && text[i] == '"') ++i;
      // What follows the closing quote up to the delimiter is not part of it.
      while (!atLineEnd(i) && text[i] != ',') ++i;
    } else {
      while (!atLineEnd(i) && text[i] != ',') value.push_back(text[i++]);
      while (!value.empty() && value.back() == ' ') value.pop_back();
    }
    values.push_back(std::move(value));
    if (i < n && text[i] == ',') {
      ++i;
      // A comma at the end of a line leaves an empty value behind it.
      if (atLineEnd(i)) {
        values.emplace_back();
        skipLineEnd(i);
      }
    } else {
      skipLineEnd(i);
    }
  }
  return values;
}

bool readConfigFile(console::FileSystem& files, SuiteConfiguration& config) {
  std::vector<std::string> values;
  try {
    files.closeAll();
    values = readInputFields(files.readText(kConfigFile));
  } catch (const console::DeviceFault&) {
    config.reportHeading.clear();
    return false;
  }
  std::string* targets[] = {&config.reportHeading, &config.handOffLine, &config.displayMode};
  for (std::size_t k = 0; k < 3; ++k) {
    if (k >= values.size()) {
      config.reportHeading.clear();
      return false;
    }
    *targets[k] = values[k];
  }
  return true;
}

bool readPathFile(console::FileSystem& files, SuiteConfiguration& config) {
  try {
    files.closeAll();
    auto values = readInputFields(files.readText(kPathFile));
    if (values.empty()) return false;
    config.dataPath = values.front();
    return true;
  } catch (const console::DeviceFault&) {
    return false;
  }
}

bool dataPathSet(std::string_view dataPath) { return dataPath.find_first_not_of(' ') != std::string_view::npos; }

std::string pathSeparator(std::string_view dataPath) {
  return !dataPath.empty() && dataPath.back() == '\\' ? "" : "\\";
}

std::string dataFileName(std::string_view dataPath, std::string_view name) {
  return std::string(dataPath) + pathSeparator(dataPath) + std::string(name);
}

}  // namespace workbench
