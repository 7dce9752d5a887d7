#include "nist_data.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "test_data.h"

namespace AnalysisTest {

namespace {

double ParseNumber(const std::string& text) {
  double value = 0.0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto result = std::from_chars(first, last, value);
  if (result.ec != std::errc() || result.ptr != last) throw std::runtime_error("not a number: " + text);
  return value;
}

bool IsNumber(const std::string& text) {
  try {
    ParseNumber(text);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::vector<std::string> Words(const std::string& line, char separator = ' ') {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    const bool split = separator == ' ' ? (c == ' ' || c == '\t' || c == '\r') : (c == separator || c == '\r');
    if (!split) {
      word += c;
    } else if (!word.empty() || separator != ' ') {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<std::string> Lines(const std::string& file) {
  std::ifstream in(TestDataPath(file));
  if (!in) throw std::runtime_error("cannot open " + TestDataPath(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string TestDataPath(const std::string& file) {
  return TestDataFile(file);
}

SNistProblem ReadNistProblem(const std::string& file) {
  SNistProblem problem;
  bool inData = false;
  for (const std::string& line : Lines(file)) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (inData) {
      if (w.size() == 2 && IsNumber(w[0]) && IsNumber(w[1])) {
        problem.y.push_back(ParseNumber(w[0]));
        problem.x.push_back(ParseNumber(w[1]));
      }
      continue;
    }
    // "  b1 =   500   250   2.3894212918E+02  2.7070075241E+00"
    if (w.size() == 6 && w[1] == "=" && w[0][0] == 'b') {
      problem.parameters.push_back(
          {w[0], ParseNumber(w[2]), ParseNumber(w[3]), ParseNumber(w[4]), ParseNumber(w[5])});
    } else if (line.rfind("Residual Sum of Squares:", 0) == 0) {
      problem.residualSumOfSquares = ParseNumber(w.back());
    } else if (w[0] == "Data:" && w.size() == 3 && w[1] == "y" && w[2] == "x") {
      inData = true;
    }
  }
  if (problem.parameters.empty() || problem.x.empty()) throw std::runtime_error("no problem in " + file);
  return problem;
}

SCsvTable ReadCsv(const std::string& file) {
  SCsvTable table;
  const std::vector<std::string> lines = Lines(file);
  if (lines.empty()) throw std::runtime_error("empty " + file);
  table.columns = Words(lines[0], ',');
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i] == "\r") continue;
    std::vector<double> row;
    for (const std::string& cell : Words(lines[i], ',')) row.push_back(ParseNumber(cell));
    if (row.size() != table.columns.size()) throw std::runtime_error("ragged row in " + file);
    table.rows.push_back(row);
  }
  return table;
}

SLinearCertified ReadLinearCertified(const std::string& file, const std::string& problem) {
  SLinearCertified certified;
  bool inSection = false;
  for (const std::string& line : Lines(file)) {
    if (line.rfind("## ", 0) == 0) {
      inSection = line.rfind("## " + problem + " ", 0) == 0;
      continue;
    }
    if (!inSection) continue;
    const std::vector<std::string> w = Words(line);
    // "b0 = -0.262323073774029   sd 0.232818234301152"
    if (w.size() == 5 && w[0][0] == 'b' && w[1] == "=" && w[3] == "sd") {
      certified.parameters.push_back(ParseNumber(w[2]));
      certified.standardDeviations.push_back(ParseNumber(w[4]));
    } else if (line.rfind("Residual sum of squares = ", 0) == 0) {
      certified.residualSumOfSquares = ParseNumber(w.back());
    }
  }
  if (certified.parameters.empty()) throw std::runtime_error("no certified values for " + problem);
  return certified;
}

}  // namespace AnalysisTest
