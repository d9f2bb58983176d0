// The names of the user's regional settings that the calendar starts with and
// that the short date format spells out. Index 0 is Monday (respectively
// January).
#pragma once

#include <array>
#include <string>

namespace orbidate {

struct LocaleNames {
  std::array<std::string, 7> abbreviatedDays;
  std::array<std::string, 7> days;
  std::array<std::string, 12> abbreviatedMonths;
  std::array<std::string, 12> months;
  std::string shortDatePicture;  // "dd.MM.yyyy", as the regional settings write it
  // The era as the system's date formatting writes the pictures "g" and
  // "gg" (Windows: "A.D." for both; Wine: "AD" and "ADAD").
  std::string era;
  std::string eraTwice;
};

// The user's settings, read from the system once, at the first use. The
// native stand-in answers English names, "dd.MM.yyyy" and the era "A.D.".
const LocaleNames& UserLocaleNames();

}  // namespace orbidate
