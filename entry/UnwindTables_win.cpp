#include "entry/UnwindTables_win.h"

#if defined(__i386__) && !defined(__SEH__) && !defined(__USING_SJLJ_EXCEPTIONS__)

#include <cstdint>
#include <cstring>

// The static unwinder's registration functions (libgcc's unwind-dw2-fde):
// not in any public header, but part of its ABI since GCC 3.
extern "C" {
struct OrbidateDwarfEhBases {
  void* tbase;
  void* dbase;
  void* func;
};
const void* _Unwind_Find_FDE(void* pc, OrbidateDwarfEhBases* bases);
void __register_frame_info(const void* begin, void* object);
void* __deregister_frame_info(const void* begin);
}

namespace orbidate {
namespace {

using FindFdeFn = const void* (*)(void*, OrbidateDwarfEhBases*);

// The unwinder keeps this block in its list while the tables are registered;
// libgcc's `struct object` is six or seven pointers.
alignas(16) void* gObject[16];
const void* gRegistered = nullptr;

void* OurCode() { return reinterpret_cast<void*>(&OwnUnwinderKnowsOurCode); }

// The start of the image section that holds |address|, or null.
const void* SectionStartHolding(HINSTANCE module, const void* address) {
  const auto* base = reinterpret_cast<const std::uint8_t*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  const auto at = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(base);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    const std::uintptr_t size = section->Misc.VirtualSize;
    if (at >= section->VirtualAddress && at < section->VirtualAddress + size) return base + section->VirtualAddress;
  }
  return nullptr;
}

// Our .eh_frame section: where the shared unwinder found the table of our
// code; else by name (".eh_frame" is cut to eight characters in an image
// without a string table).
const void* OurFrameTables(HINSTANCE module) {
  if (HMODULE shared = GetModuleHandleA("libgcc_s_dw2-1.dll")) {
    if (auto find = reinterpret_cast<FindFdeFn>(reinterpret_cast<void*>(GetProcAddress(shared, "_Unwind_Find_FDE")))) {
      OrbidateDwarfEhBases bases{};
      if (const void* fde = find(OurCode(), &bases)) return SectionStartHolding(module, fde);
    }
  }
  const auto* base = reinterpret_cast<const std::uint8_t*>(module);
  const auto* nt =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    if (std::memcmp(section->Name, ".eh_fram", 8) == 0) return base + section->VirtualAddress;
  }
  return nullptr;
}

}  // namespace

bool OwnUnwinderKnowsOurCode() {
  OrbidateDwarfEhBases bases{};
  return _Unwind_Find_FDE(OurCode(), &bases) != nullptr;
}

void RegisterUnwindTables(HINSTANCE module) {
  if (gRegistered != nullptr || OwnUnwinderKnowsOurCode()) return;
  const void* tables = OurFrameTables(module);
  if (tables == nullptr) return;
  __register_frame_info(tables, gObject);
  gRegistered = tables;
}

void UnregisterUnwindTables() {
  if (gRegistered == nullptr) return;
  __deregister_frame_info(gRegistered);
  gRegistered = nullptr;
}

}  // namespace orbidate

#else

namespace orbidate {

void RegisterUnwindTables(HINSTANCE) {}
void UnregisterUnwindTables() {}
bool OwnUnwinderKnowsOurCode() { return true; }

}  // namespace orbidate

#endif
