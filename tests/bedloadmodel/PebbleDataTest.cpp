/*
 * Checks that HasPebbleData is false for no sites and for sites with only sieve weights, and turns
 * true once one site holds a pebble row.
 */
#include "bedloadmodel/PebbleData.h"
#include "platform/SiteListOf.h"
#include "tests/bedloadmodel/SiteFixtures.h"

#include <gtest/gtest.h>

TEST(HasPebbleData, NeedsAPebbleRowInSomeSite)
{
    SiteListOf<TQbSimSite> sites;
    EXPECT_FALSE(HasPebbleData(sites));
    sites.append(QStringLiteral("Site 1"), std::make_unique<TQbSimSite>(Stack5km()));
    sites.append(QStringLiteral("Site 2"), std::make_unique<TQbSimSite>(Stack5km()));
    EXPECT_FALSE(HasPebbleData(sites)) << "sieve weights alone are no pebble data";
    sites.append(QStringLiteral("Site 3"), std::make_unique<TQbSimSite>(PebbleSite(2, {Pebble604020})));
    EXPECT_TRUE(HasPebbleData(sites));
}
