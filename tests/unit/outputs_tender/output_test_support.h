#pragma once
// Shared by the tests of the project-wide outputs: a bill of materials that counts the
// elements of a junction by name, DN and variant (standing in for the connection
// analysis), and small helpers to run outside programs and read their output.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "junction/analysis.h"
#include "outputs/pdf_print.h"
#include "util/text_file.h"

namespace ravovev::test {

class CountingBill : public ProjectBill {
 public:
  void ClearTotals() override { totals_ = StringGrid(totals_col::kCount, 2, 1); }

  // One row per name, DN and variant in order of first appearance, with the element
  // numbers; an empty junction gives one empty row, as the analysis does.
  const StringGrid& AnalyseJunction(const ElementTable& table) override {
    ++analyses;
    summary_ = StringGrid(summary_col::kCount, 2, 1);
    std::vector<std::tuple<std::string, std::string, std::string>> keys;
    std::vector<std::vector<std::string>> numbers;
    int number = 0;
    for (const ElementRow& row : table) {
      ++number;
      auto key = std::make_tuple(row.name, row.dn, row.variant);
      std::size_t k = 0;
      while (k < keys.size() && keys[k] != key) ++k;
      if (k == keys.size()) {
        keys.push_back(key);
        numbers.emplace_back();
      }
      numbers[k].push_back(std::to_string(number));
    }
    if (!keys.empty()) summary_.SetRowCount(static_cast<int>(keys.size()) + 1);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const int r = static_cast<int>(k) + 1;
      std::string list;
      for (const std::string& n : numbers[k]) list += (list.empty() ? "" : ",") + n;
      summary_.SetCell(summary_col::kQuantity, r, std::to_string(numbers[k].size()));
      summary_.SetCell(summary_col::kName, r, std::get<0>(keys[k]));
      summary_.SetCell(summary_col::kDn, r, std::get<1>(keys[k]));
      summary_.SetCell(summary_col::kElements, r, list);
      summary_.SetCell(summary_col::kVariant, r, std::get<2>(keys[k]));
    }
    for (const std::vector<std::string>& row : extra_rows[analyses - 1]) {
      summary_.SetRowCount(summary_.RowCount() + 1);
      summary_.SetRow(summary_.RowCount() - 1, row);
    }
    return summary_;
  }

  void AccumulateTotals() override {
    for (int r = 1; r < summary_.RowCount(); ++r) {
      const std::string& name = summary_.Cell(summary_col::kName, r);
      if (name.empty()) continue;
      if (summary_.Cell(summary_col::kQuantity, r).empty()) {  // kept as it is, without quantity
        totals_.SetRowCount(totals_.RowCount() + 1);
        totals_.SetCell(totals_col::kName, totals_.RowCount() - 1, name);
        continue;
      }
      int found = -1;
      for (int t = 1; t < totals_.RowCount(); ++t)
        if (totals_.Cell(totals_col::kName, t) == name && totals_.Cell(totals_col::kDn, t) == summary_.Cell(summary_col::kDn, r) &&
            totals_.Cell(totals_col::kVariant, t) == summary_.Cell(summary_col::kVariant, r))
          found = t;
      if (found < 0) {
        found = totals_.RowCount() - 1;
        if (!totals_.Cell(totals_col::kName, found).empty()) {
          totals_.SetRowCount(totals_.RowCount() + 1);
          found = totals_.RowCount() - 1;
        }
        totals_.SetCell(totals_col::kName, found, name);
        totals_.SetCell(totals_col::kDn, found, summary_.Cell(summary_col::kDn, r));
        totals_.SetCell(totals_col::kVariant, found, summary_.Cell(summary_col::kVariant, r));
        totals_.SetCell(totals_col::kQuantity, found, "0");
      }
      const int sum = std::stoi(totals_.Cell(totals_col::kQuantity, found)) +
                      std::stoi(summary_.Cell(summary_col::kQuantity, r));
      totals_.SetCell(totals_col::kQuantity, found, std::to_string(sum));
    }
  }

  StringGrid& Totals() override { return totals_; }

  int analyses = 0;
  // Rows (summary columns) added to the summary of the k-th analysed junction (from 0).
  std::map<int, std::vector<std::vector<std::string>>> extra_rows;

 private:
  StringGrid summary_{summary_col::kCount, 2, 1};
  StringGrid totals_{totals_col::kCount, 2, 1};
};

// Standard output of a command; false when it could not be started.
inline bool RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  return pclose(pipe) == 0;
}

inline std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size())) ++count;
  return count;
}

}  // namespace ravovev::test
