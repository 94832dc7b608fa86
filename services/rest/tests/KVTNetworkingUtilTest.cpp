/*
 * Runs a table of URLs through SetQueryParameter and compares the whole result, so a changed
 * parameter order, escape or fragment position fails its row.
 */
#include "services/rest/KVTNetworkingUtil.h"

#include <gtest/gtest.h>

using KVT::Common::KVTNetworkingUtil::SetQueryParameter;

TEST(NetworkingUtil, SetQueryParameterReplacesInPlaceOrAppendsAndReEncodes) {
    struct Case {
        const char* url;
        const char* name;
        const char* value;
        const char* expected;
    };
    // The rows also pin what happens to parameters that are not being set: a bare `flag` comes out
    // as `flag=`, and the plus in `v=a+b` is read as a space and written as %20.
    for (const Case& c : {
             Case{"https://h/p", "a", "1", "https://h/p?a=1"},
             Case{"https://h/p?a=1&b=2", "a", "9", "https://h/p?a=9&b=2"},
             Case{"https://h/p?a=1&b=2", "c", "3", "https://h/p?a=1&b=2&c=3"},
             Case{"https://h/p?x=a%20b#top", "y", "1", "https://h/p?x=a%20b&y=1#top"},
             // A value holding the query's own separators stays one value.
             Case{"https://h/p?id=1", "id", "2&admin=1#x", "https://h/p?id=2%26admin%3D1%23x"},
             Case{"https://h:8443/a/b?q=%C3%A9", "q", "\xE2\x82\xAC",
                  "https://h:8443/a/b?q=%E2%82%AC"},
             Case{"https://h/p?flag&v=a+b", "z", "", "https://h/p?flag=&v=a%20b&z="},
         }) {
        EXPECT_EQ(SetQueryParameter(c.url, c.name, c.value), c.expected) << c.url;
    }
}
