// Native builds have no windows: a calendar form is its ImageForm alone, made
// for any non-zero parent, so the actions can be run end to end in tests.
#include "calendar/CalendarForm.h"
#include "calendar/ImageForm.h"

namespace orbidate {
namespace {

class HeadlessCalendarForm final : public CalendarForm {
 public:
  explicit HeadlessCalendarForm(std::string_view name) : name_(name) {}
  const std::string& RectangleName() const override { return name_; }
  ImageForm& Form() override { return imageForm_; }
  void Destroy() override { delete this; }

 private:
  std::string name_;
  ImageForm imageForm_;
};

class HeadlessCalendarForms final : public CalendarFormFactory {
 public:
  CalendarForm* Create(std::uintptr_t parent, std::string_view rectangleName) override {
    return parent == 0 ? nullptr : new HeadlessCalendarForm(rectangleName);
  }
  void Show(CalendarForm&) override {}
  std::chrono::year_month_day Today() override {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  }
};

HeadlessCalendarForms gSystemCalendarForms;

}  // namespace

CalendarFormFactory& SystemCalendarForms() { return gSystemCalendarForms; }

}  // namespace orbidate
