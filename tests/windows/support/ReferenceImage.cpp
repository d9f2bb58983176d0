#include "support/ReferenceImage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "host/PngWriter.h"

namespace orbidate::wintest {
namespace {

std::uint32_t Big32(const std::vector<std::uint8_t>& data, std::size_t at) {
  return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) | (std::uint32_t{data[at + 2]} << 8) |
         data[at + 3];
}

}  // namespace

RgbImage Reduce(const RgbImage& image) {
  RgbImage reduced;
  reduced.width = image.width / kReduction;
  reduced.height = image.height / kReduction;
  reduced.rgb.resize(static_cast<std::size_t>(reduced.width) * reduced.height * 3);
  for (int y = 0; y < reduced.height; ++y) {
    for (int x = 0; x < reduced.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < kReduction; ++dy) {
          for (int dx = 0; dx < kReduction; ++dx) {
            const std::size_t at =
                (static_cast<std::size_t>(y * kReduction + dy) * image.width + x * kReduction + dx) * 3 + c;
            sum += image.rgb[at];
          }
        }
        reduced.rgb[(static_cast<std::size_t>(y) * reduced.width + x) * 3 + c] =
            static_cast<std::uint8_t>(sum / (kReduction * kReduction));
      }
    }
  }
  return reduced;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (file.size() < 8 + 25) return std::nullopt;
  RgbImage image;
  std::vector<std::uint8_t> z;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = Big32(file, at);
    if (at + 12 + length > file.size()) return std::nullopt;
    const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           file.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::size_t body = at + 8;
    if (type == "IHDR") {
      image.width = static_cast<int>(Big32(file, body));
      image.height = static_cast<int>(Big32(file, body + 4));
      if (file[body + 8] != 8 || file[body + 9] != 2 || file[body + 12] != 0) return std::nullopt;
    } else if (type == "IDAT") {
      z.insert(z.end(), file.begin() + static_cast<std::ptrdiff_t>(body),
               file.begin() + static_cast<std::ptrdiff_t>(body + length));
    }
    at += 12 + length;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > 10000 || image.height > 10000 || z.size() < 2) {
    return std::nullopt;
  }
  // Stored blocks only.
  std::vector<std::uint8_t> raw;
  for (std::size_t at = 2; at + 5 <= z.size();) {
    const std::uint8_t header = z[at];
    if ((header & 0x06) != 0) return std::nullopt;
    const std::size_t length = z[at + 1] | (z[at + 2] << 8);
    if (at + 5 + length > z.size()) return std::nullopt;
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(at + 5),
               z.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
    at += 5 + length;
    if (header & 1) break;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
  if (raw.size() != static_cast<std::size_t>(image.height) * (rowBytes + 1)) return std::nullopt;
  for (int y = 0; y < image.height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * (rowBytes + 1);
    if (raw[row] != 0) return std::nullopt;  // filter 0 only
    image.rgb.insert(image.rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(row + 1),
                     raw.begin() + static_cast<std::ptrdiff_t>(row + 1 + rowBytes));
  }
  return image;
}

int DifferingPixels(const RgbImage& a, const RgbImage& b) {
  if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, b.width * b.height);
  int differing = 0;
  for (std::size_t pixel = 0; pixel < a.rgb.size() / 3; ++pixel) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (std::abs(int{a.rgb[pixel * 3 + c]} - int{b.rgb[pixel * 3 + c]}) > kChannelTolerance) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

bool MatchesReference(const RgbImage& shot, const std::string& referencePath) {
  const RgbImage reduced = Reduce(shot);
  const std::optional<RgbImage> reference = ReadPng(referencePath);
  const char* update = std::getenv("ORBIDATE_UPDATE_REFERENCES");
  if (!reference || (update != nullptr && *update != '\0')) {
    const bool written = host::WritePng(referencePath, reduced.width, reduced.height, reduced.rgb);
    std::printf("  reference %s %s\n", referencePath.c_str(), written ? "written" : "could not be written");
    return reference.has_value() && written;
  }
  const int differing = DifferingPixels(reduced, *reference);
  const int allowed = static_cast<int>(kDifferingShare * reduced.width * reduced.height);
  std::printf("  %s: %d of %d reduced pixels differ (at most %d may)\n", referencePath.c_str(), differing,
              reduced.width * reduced.height, allowed);
  return differing <= allowed;
}

}  // namespace orbidate::wintest
