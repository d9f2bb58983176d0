#include "soak/HeapCounter.h"

namespace orbidate::wintest {

HeapCounter* HeapCounter::current_ = nullptr;

namespace {
using MallocFn = void*(__cdecl*)(std::size_t);
using CallocFn = void*(__cdecl*)(std::size_t, std::size_t);
using ReallocFn = void*(__cdecl*)(void*, std::size_t);
using FreeFn = void(__cdecl*)(void*);
}  // namespace

HeapCounter::HeapCounter(HMODULE module) {
  current_ = this;
  patches_[0] = std::make_unique<ImportPatch>(module, "msvcrt.dll", "malloc", reinterpret_cast<void*>(&Malloc));
  patches_[1] = std::make_unique<ImportPatch>(module, "msvcrt.dll", "calloc", reinterpret_cast<void*>(&Calloc));
  patches_[2] = std::make_unique<ImportPatch>(module, "msvcrt.dll", "realloc", reinterpret_cast<void*>(&Realloc));
  patches_[3] = std::make_unique<ImportPatch>(module, "msvcrt.dll", "free", reinterpret_cast<void*>(&Free));
}

HeapCounter::~HeapCounter() {
  for (auto& patch : patches_) patch.reset();
  current_ = nullptr;
}

void HeapCounter::Made(void* block, std::size_t size) {
  if (block == nullptr) return;
  live_[block] = size;
  bytes_ += size;
}

void HeapCounter::Gone(void* block) {
  const auto it = live_.find(block);
  if (it == live_.end()) return;  // allocated before the counter started
  bytes_ -= it->second;
  live_.erase(it);
}

void* HeapCounter::Malloc(std::size_t size) {
  void* block = reinterpret_cast<MallocFn>(current_->patches_[0]->Original())(size);
  current_->Made(block, size);
  return block;
}

void* HeapCounter::Calloc(std::size_t count, std::size_t size) {
  void* block = reinterpret_cast<CallocFn>(current_->patches_[1]->Original())(count, size);
  current_->Made(block, count * size);
  return block;
}

void* HeapCounter::Realloc(void* block, std::size_t size) {
  void* moved = reinterpret_cast<ReallocFn>(current_->patches_[2]->Original())(block, size);
  if (moved != nullptr || size == 0) current_->Gone(block);
  current_->Made(moved, size);
  return moved;
}

void HeapCounter::Free(void* block) {
  current_->Gone(block);
  reinterpret_cast<FreeFn>(current_->patches_[3]->Original())(block);
}

}  // namespace orbidate::wintest
