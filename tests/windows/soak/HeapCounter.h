// Counts the heap blocks one module's code holds: its imports of the C
// runtime's malloc, calloc, realloc and free are patched, and every block
// allocated since the counter started and not freed since is kept with its
// size. The process's private bytes also move with what Wine and the heap
// keep for themselves; these are the plug-in's own.
#pragma once

#include <windows.h>

#include <cstddef>
#include <map>
#include <memory>

#include "support/ImportPatch.h"

namespace orbidate::wintest {

class HeapCounter {
 public:
  explicit HeapCounter(HMODULE module);
  ~HeapCounter();
  HeapCounter(const HeapCounter&) = delete;
  HeapCounter& operator=(const HeapCounter&) = delete;

  std::size_t LiveBlocks() const { return live_.size(); }
  std::size_t LiveBytes() const { return bytes_; }

 private:
  static void* Malloc(std::size_t size);
  static void* Calloc(std::size_t count, std::size_t size);
  static void* Realloc(void* block, std::size_t size);
  static void Free(void* block);
  void Made(void* block, std::size_t size);
  void Gone(void* block);

  static HeapCounter* current_;
  std::map<void*, std::size_t> live_;
  std::size_t bytes_ = 0;
  std::unique_ptr<ImportPatch> patches_[4];
};

}  // namespace orbidate::wintest
