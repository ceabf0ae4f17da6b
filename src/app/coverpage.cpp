/*
 * Builds the cover page screen and turns its state into a one-page sheet. A single table of Yes/No
 * pairs drives the option buttons, the answers list and the printed lines, so a question added
 * there reaches all three. Clicking Print builds the sheet afresh: the customer, contract,
 * description and designer are read from the session's job at that moment, the vessel and drawing
 * numbers from the screen's own boxes.
 */
#include "app/coverpage.h"

#include "report/report.h"

namespace plandor::app {

namespace {
// Each Yes/No pair and the line it prints.
struct Pair {
  const char* frame;
  const char* caption;
  const char* yes;
  const char* no;
  // Ends in a colon and blanks so that YES or NO can be appended directly; answers() strips that
  // tail.
  const char* line;
};
constexpr Pair kPairs[] = {
    {cover::kStampFrame, "ASME Code Stamp", cover::kStamped, cover::kNotStamped,
     "ASME Code Stamped:   "},
    {cover::kHeatTreatFrame, "Post Weld H.T.", cover::kHeatTreated, cover::kNotHeatTreated,
     "Postweld heat treated:   "},
    {cover::kLethalFrame, "Lethal Service", cover::kLethal, cover::kNotLethal,
     "Lethal Service:   "},
};
}  // namespace

CoverPageScreen::CoverPageScreen(Session& session)
    : Screen(session, std::string(id), "Cover Page") {
  for (const Pair& pair : kPairs) {
    addFrame(pair.frame, pair.caption);
    addOption(pair.yes, "Yes", pair.frame);
    addOption(pair.no, "No", pair.frame);
  }
  // The starting answers. They come after the loop because it adds the options being selected.
  select(cover::kStamped);
  select(cover::kNotHeatTreated);
  select(cover::kNotLethal);
  addText(cover::kVesselNumber, "Vessel Number:");
  addText(cover::kDrawingNumber, "Drawing Number:");
  control(cover::kVesselNumber).tooltip = "The vessel's tag number";
  control(cover::kDrawingNumber).tooltip = "The number of the vessel's drawing";
  addButton(cover::kPrint, "Print");
  addButton(cover::kClose, "Close");
  setCloseAction(Verb::Click, cover::kClose);
  setEscapeCloses();

  // The constructor's parameter hides the session() accessor, hence this->. With no printer
  // service the click does nothing.
  on(Verb::Click, cover::kPrint, [this] {
    if (auto* printer = this->session().services.printer) printer->print(sheet());
  });
  on(Verb::Click, cover::kClose, [this] { navigator().hide(std::string(id)); });
}

std::vector<std::pair<std::string, std::string>> CoverPageScreen::answers() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Pair& pair : kPairs) {
    // "Postweld heat treated:   " becomes "Postweld heat treated": colons and blanks are taken off
    // the end until another character is met.
    std::string caption = pair.line;
    while (!caption.empty() && (caption.back() == ' ' || caption.back() == ':')) caption.pop_back();
    out.emplace_back(caption, checked(pair.yes) ? "YES" : checked(pair.no) ? "NO" : "");
  }
  return out;
}

Sheet CoverPageScreen::sheet() const {
  const Session& s = session();
  SheetWriter w(title());
  w.setFont({10, false, false});
  w.blank(5);

  w.setFont({20, true, false});
  w.centred(21, s.global.companyline1);
  w.setSize(14);
  w.centred(34, s.global.companyline2);
  w.blank(4);

  w.setSize(12);
  // The engineer's texts wrap within the page rather than leave it.
  w.wrapped(10, "Customer:  " + s.job.customername);
  w.endLine();
  w.blank();
  w.wrapped(10, "Contract No.:  " + s.job.contractno);
  w.endLine();
  w.blank(3);

  // Underlining stays on until it is switched off, so it is limited to this heading.
  w.setUnderline(true);
  w.line(10, "Vessel Description:");
  w.setUnderline(false);
  w.blank();

  w.setBold(false);
  w.wrapped(13, s.job.jobdesc);
  w.endLine();
  w.blank();
  w.wrapped(13, "Tag Number:  " + text(cover::kVesselNumber));
  w.endLine();
  w.blank();
  w.wrapped(13, "Drawing Number:  " + text(cover::kDrawingNumber));
  w.endLine();
  w.blank();
  w.line(13, "Vessel designed per ASME Code Section VIII Div. 1 1992 Ed., 1994 Addenda");
  w.blank();

  for (const Pair& pair : kPairs) {
    // A pair with neither answer given says nothing either way.
    if (checked(pair.yes))
      w.line(13, std::string(pair.line) + "YES");
    else if (checked(pair.no))
      w.line(13, std::string(pair.line) + "NO");
  }
  w.blank(7);

  // Without a clock service a default Date is printed.
  Date today = s.services.clock ? s.services.clock->today() : Date{};
  w.at(10, "Design by:  " + s.job.designby).at(68, "Date:  " + report::dateText(today));
  w.endLine();
  w.blank();
  w.at(10, "Checked by: _____________________________").at(68, "Date: ___/___/___");
  return w.finish();
}

}  // namespace plandor::app
