/*
 * Runs a table of texts through ToStyledText and compares the markup: colour tags and line breaks
 * are translated, and other markup is escaped so that it shows as plain text.
 */
#include "engine/scene/Markup.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine
{

TEST(Markup, OnlyColoursAndLineBreaksKeepAMeaning)
{
    // A line break at the very end is dropped. A malformed colour tag stays text, and so does its
    // closing tag. A space becomes &nbsp; at the start, after another space and after a tag, where
    // styled text would swallow it.
    const std::pair<const char*, const char*> cases[] = {
        {"修为<color=#66FF66>5<color=#ff0000>万</color></color>",
         R"(修为<font color="#66FF66">5<font color="#ff0000">万</font></font>)"},
        {"一\r\n二\n三\r\n", "一<br>二<br>三"},
        {R"(<img src="http://127.0.0.1:1/x">)", R"(&lt;img src="http://127.0.0.1:1/x"&gt;)"},
        {R"(<color=#66"><b>>x</color>)", R"(&lt;color=#66"&gt;&lt;b&gt;&gt;x&lt;/color&gt;)"},
        {"&lt; <color=#66FF6", "&amp;lt; &lt;color=#66FF6"},
        {" a  b<color=#000000> c", R"(&nbsp;a &nbsp;b<font color="#000000">&nbsp;c)"},
        {"\r\n", ""},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(ToStyledText(text), styled) << text;
}

}
