// A scratch folder of this test process.
//
// ctest runs every discovered test case as its own process, side by side, and
// cases of one fixture write files of the same name: a shared folder such as
// testing::TempDir() lets one case read the half-written file of another.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace dengevar::test {

inline const std::filesystem::path &GeciciKlasor()
{
    // Made on first use and removed when the process ends.
    struct Klasor
    {
        std::filesystem::path yol = std::filesystem::temp_directory_path() /
                                    ("dengevar_test_" + std::to_string(::getpid()));
        Klasor() { std::filesystem::create_directories(yol); }
        ~Klasor()
        {
            std::error_code yoksay;
            std::filesystem::remove_all(yol, yoksay);
        }
    };
    static const Klasor klasor;
    return klasor.yol;
}

// `ad` inside the process's scratch folder.
inline std::string GeciciYol(const std::string &ad)
{
    return (GeciciKlasor() / ad).string();
}

// Writes `icerik` byte for byte to `ad` in the scratch folder; its path.
inline std::string GeciciDosya(const std::string &ad, const std::string &icerik)
{
    const std::string yol = GeciciYol(ad);
    std::ofstream(yol, std::ios::binary) << icerik;
    return yol;
}

} // namespace dengevar::test
