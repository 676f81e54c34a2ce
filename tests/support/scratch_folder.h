#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder of its own below the temporary folder, removed with all it holds when it goes, so
// that tests running at the same time never meet.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "plumora") {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100 && m_strPath.empty(); ++attempt) {
      const std::filesystem::path path = base / (prefix + "-" + std::to_string(random()));
      // Only the call that made the folder gets true, so that two tests never share one.
      std::error_code error;
      if (std::filesystem::create_directory(path, error)) m_strPath = path.generic_string();
    }
    if (m_strPath.empty()) throw std::runtime_error("cannot create a folder in " + base.string());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_strPath, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return m_strPath; }

 private:
  std::string m_strPath;
};

}  // namespace testing_support
