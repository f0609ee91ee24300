#pragma once

#include "support/test_support.h"

#include <gtest/gtest.h>

// Every reference-table test starts from a freshly opened application, so a
// test that breaks or rebuilds a table leaves nothing behind for the next.
class ReferenceTablesTest : public ::testing::Test {
protected:
    void SetUp() override { Test_Support::Start_Application(); }
    void TearDown() override { Test_Support::Messages().Clear(); }
};
