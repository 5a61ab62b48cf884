#pragma once

#include "tests/support/LocalGame.h"

#include <gmock/gmock.h>

namespace Vantrel::Testing
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A test on a `LocalGame`. It fails on any logged line, engine exception or QML warning that it has not taken.
class ScreenTest : public testing::Test, public LocalGame
{
protected:
    void TearDown() override { EXPECT_THAT(TakeLog(), IsEmpty()); }
};

}
