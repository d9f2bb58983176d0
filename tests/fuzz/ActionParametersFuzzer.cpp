// The calendar actions' parameter readers, and then every action run end to
// end through nbExecAction on the native calendar forms, with slot texts
// and the host's answer to request 7 taken from the input.
//
// Input: one byte for the action id, then up to five texts separated by zero
// bytes: slots 0 to 3 and the host's answer to request 7.
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "calendar/ActionParameters.h"
#include "calendar/CalendarForms.h"
#include "entry/ActionTable.h"
#include "entry/EntryPoints.h"
#include "plugin/IntegerText.h"
#include "plugin/SplitText.h"
#include "tests/support/CatalogueActions.h"

namespace {

using namespace orbidate;
using fuzz::Require;

std::string g_windowAnswer;

ORBIDATE_HOSTCALL void AddAction(std::int32_t, const char*, const char*, std::int32_t, std::int32_t,
                                 const std::uint8_t*) {}
ORBIDATE_HOSTCALL void SetVar(const char*, const char*) {}
ORBIDATE_HOSTCALL void RunScript(const char*) {}
ORBIDATE_HOSTCALL HostBool InterfaceAccess(std::int32_t, HostSlot* slot) {
  AssignHostString(slot, g_windowAnswer);
  return 1;
}

void CheckReaders(std::string_view text) {
  if (const auto year = ReadYear(text)) {
    Require(*year >= 1800 && *year <= 3000 && ParseIntegerText(text) == *year);
  }
  const int startDay = ReadStartDay(text);
  Require(startDay >= 1 && startDay <= 7);
  if (const auto month = ReadMonthNumber(text)) Require(std::to_string(*month) == text);
  if (const auto weekday = ReadWeekdayName(text)) Require(*weekday >= 1 && *weekday <= 7);
  if (ReadTrueFalse(text)) Require(text == "True" || text == "False");
  if (ReadGradientDirection(text)) Require(text == "Vertical" || text == "Horizontal");

  std::vector<std::string> pieces;
  SplitText(text, pieces, '|');
  const auto days = ReadCreateDayNames(text);
  Require(days.has_value() != text.empty());
  if (days && pieces.size() == 7) Require(std::equal(days->begin(), days->end(), pieces.begin()));
  if (days && pieces.size() != 7) {
    for (const std::string& name : *days) Require(name.empty());
  }
  const auto months = ReadMonthNames(text);
  Require(months.has_value() == (pieces.size() == 12));
  if (months) Require(std::equal(months->begin(), months->end(), pieces.begin()));
}

void RunAction(std::int32_t id, const std::vector<std::string_view>& texts) {
  HostSlot slots[4] = {};
  for (std::size_t i = 0; i < 4 && i < texts.size(); ++i) {
    // An absent text is a null slot, which reads as empty.
    AssignHostString(&slots[i], std::string(texts[i]));
  }
  g_windowAnswer = texts.size() > 4 ? std::string(texts[4]) : "4660";
  nbExecAction(id, slots);
  for (HostSlot& slot : slots) ReleaseHostString(&slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = [] {
    nbRegisterPlugIn(AddAction, 0, 0, SetVar);
    nbRegisterScriptProcessor(RunScript);
    nbRegisterInterfaceAccess(InterfaceAccess);
    return true;
  }();
  (void)registered;
  if (size == 0) return 0;

  std::vector<std::string_view> texts;
  std::string_view rest = fuzz::Bytes(data + 1, size - 1);
  while (texts.size() < 5) {
    const std::size_t end = rest.find('\0');
    texts.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  for (std::string_view text : texts) CheckReaders(text);

  // A calendar "R" to act on, unless the input itself creates or deletes.
  // Every action's id, and as many beyond either end.
  const std::int32_t id = static_cast<std::int8_t>(data[0]) % (testing::IdPastTheLast(ActionCatalogue()) + 1);
  RunAction(1, {"R", "Create", "", "", "4660"});
  RunAction(id, texts);
  if (CalendarFormsExist()) {
    for (int i = 0; i < CalendarForms().Count(); ++i) Require(CalendarForms().At(i) != nullptr);
  }
  nbMessage(kMessageDestroyCalendars);
  Require(!CalendarFormsExist() || CalendarForms().Count() == 0);
  return 0;
}
