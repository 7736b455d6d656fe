#pragma once
// The sites of a flow study.
#include "RiverSections.h"
#include "SiteListOf.h"

using SiteList = SiteListOf<TRiverSite>;
