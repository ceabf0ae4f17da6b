// The calculation package: the cover page, a contents page, and the sheet of
// every component calculated in this job, in the order of the main menu,
// each starting on a new page, every page's "Page No." filled in as
// "3 of 17". Single sheets keep the blank line for numbering by hand.
#pragma once

#include <string>
#include <vector>

#include "app/summary.h"
#include "core/desktop.h"
#include "core/sheet.h"

namespace plandor::app {

// The menu item or button that prints a screen's sheet, or empty.
std::string printCommand(const Screen& screen);

// The sheets the screen's print command prints now. Messages it raises are
// added to `messages` rather than shown; a question (results out of date)
// takes its first answer, so the sheet prints.
std::vector<Sheet> printSheets(Screen& screen, std::vector<Message>* messages = nullptr);

struct Package {
  Sheet sheet;  // every page, in order
  std::vector<SummaryRow> rows;
  std::vector<int> firstPages;  // the page each row's sheet starts on
  std::vector<Message> messages;  // raised while the sheets were printed
};

// `paper` measures the pages on the paper the package prints on: a page
// the paper cannot hold is broken into pages that it can before the pages
// are counted, so every page printed has its number. Without it no page is
// broken.
Package buildPackage(Desktop& desktop, Session& session, const PaperMeasure& paper = {});

// The contents page: a row a component (its sheet's first page from
// `firstPages`, 0 for none), each with its reason below it, never cut, on
// as many lines as it takes; then the vessel's lines. A row and its reason
// stand on one page; a page that is full goes on onto "Contents (continued)".
Sheet contentsPage(const Session& session, const std::vector<SummaryRow>& rows,
                   const std::vector<int>& firstPages, const std::vector<std::string>& vessel);

// Breaks every page of `sheet` that the paper cannot hold into pages that
// it can. Each page it goes on onto opens with the page's heading: its
// company lines and, where it has them, its job lines with the page number.
void breakPages(Sheet& sheet, const PaperMeasure& paper);

// Writes "Page No.:  n of total" into every page that has the page-number
// line of the sheet header.
void numberPages(Sheet& sheet, int firstNumber, int total);

}  // namespace plandor::app
