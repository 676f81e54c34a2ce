#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/quorvex_extension.h"
#include "platform/wide_string.h"
#include "tests/support/scratch_folder.h"

namespace publishing_test {

namespace fs = std::filesystem;

// A temporary folder with a few source files, removed afterwards.
class PublishingTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_dir + "/src");
    Write("src/song.mp3", "ID3 song bytes");
    Write("src/cover.png", "PNG cover bytes");
  }

  std::string Path(const std::string& relative) const { return m_dir + "/" + relative; }
  WideString WidePath(const std::string& relative) const { return platform::FromUtf8(Path(relative)); }

  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Every regular file below a folder of the fixture, as paths relative to that folder.
  std::set<std::string> FilesBelow(const std::string& relative) const {
    std::set<std::string> files;
    if (!fs::exists(Path(relative))) return files;
    for (const auto& e : fs::recursive_directory_iterator(Path(relative)))
      if (e.is_regular_file()) files.insert(fs::relative(e.path(), Path(relative)).string());
    return files;
  }

  // A playlist entry naming fixture files; an empty part stays empty, a web address stays as it is.
  std::u16string Entry(const std::string& audio, const std::string& cover) const {
    auto name = [&](const std::string& p) {
      return p.empty() || p.find(':') != std::string::npos ? platform::FromUtf8(p) : WidePath(p);
    };
    return name(audio) + u"|Title|Artist|" + name(cover);
  }

  testing_support::ScratchFolder m_scratch{"plumora-publishing"};
  std::string m_dir = m_scratch.Path();
};

}  // namespace publishing_test
