/*
 * Checks that measuring text on a system without fonts throws a runtime_error saying that no font
 * was found and naming a package to install. The work happens in a child process, which reports
 * its verdict through its exit code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <halvane/graphics/Font.h>
#include "platform/graphics/Text.h"

namespace {

// Runs in a fresh process that fontconfig starts in with a configuration naming no font folder.
[[noreturn]] void MeasureWithoutFonts() {
  const std::string config = std::string(HALVANE_BINARY_DIR) + "/no-fonts-fontconfig.conf";
  if (FILE* file = std::fopen(config.c_str(), "w")) {
    std::fputs("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n", file);
    std::fclose(file);
  }
  // Must be set before the first measurement, because fontconfig reads the variable when it loads
  // its configuration.
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  TFont font;
  int errors = 0;
  // The second attempt shows that a failed first lookup leaves nothing behind that would make a
  // later call succeed or fail differently.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      TextEngine::TextWidth(font, "x");
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      if (message.find("no font found") != std::string::npos &&
          message.find("fonts-dejavu-core") != std::string::npos) {
        ++errors;
      }
    }
  }
  std::exit(errors == 2 ? 0 : 1);
}

TEST(NoFontTest, NoFontFileAtAllRaisesOneClearError) {
  // This style runs the test program anew for the child, so no font state from earlier tests is
  // inherited.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(MeasureWithoutFonts(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
