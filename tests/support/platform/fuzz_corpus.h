#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "platform/files.h"

namespace tl {

// A fuzzer's seeds lie in the tree beside it, and the test that checks them writes them anew from their maker with
// TRACTLORDS_WRITE_FUZZ_SEEDS=1: what was there goes, so that a seed no longer made does not linger.
template <typename MakeSeeds>
void WriteSeedsAnewWhenAsked(Files& corpus, const MakeSeeds& makeSeeds) {
    const char* rewrite = std::getenv("TRACTLORDS_WRITE_FUZZ_SEEDS");
    if (!rewrite || std::string_view(rewrite) != "1") return;
    for (const FileEntry& stale : corpus.List("")) EXPECT_TRUE(corpus.Delete(stale.name)) << stale.name;
    for (const auto& [name, bytes] : makeSeeds()) EXPECT_TRUE(corpus.Write(name, bytes)) << name;
}

}  // namespace tl
