// The short-date picture of the regional settings: any picture writes any
// date of the calendar's range without fault; a picture without fields or
// quotes is written as it stands; a day run written with it is the dates
// joined by "-".
#include <chrono>
#include <string>

#include "FuzzCheck.h"
#include "monthcal/DateSelection.h"
#include "monthcal/SelectedDatesText.h"
#include "monthcal/ShortDateFormat.h"

namespace {

using namespace orbidate;
using namespace std::chrono;
using fuzz::Require;

bool HasNoFields(std::string_view picture) { return picture.find_first_of("dMyg'") == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // Two bytes choose a day from 1 January 1800 on (about 180 years), the rest
  // is the picture.
  const int offset = data[0] * 256 + data[1];
  const std::string_view picture = fuzz::Bytes(data + 2, size - 2);
  const ShortDateFormat format(picture, UserLocaleNames());
  const DayNumber first = ToDayNumber(year(1800) / January / day(1)) + offset;
  const DayNumber lastDay = ToDayNumber(year(3000) / December / day(31));
  for (const DayNumber d : {first, lastDay, first + 1}) {
    const std::string text = format.Format(ToDate(d));
    if (HasNoFields(picture)) Require(text == picture);
  }
  DateSelection run;
  run.Add(first, first + 2);
  Require(SelectedDatesText(run, format) == format.Format(ToDate(first)) + "-" + format.Format(ToDate(first + 2)));
  return 0;
}
