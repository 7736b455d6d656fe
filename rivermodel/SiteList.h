#pragma once
// The sites of a flow study.
#include "platform/SiteListOf.h"
#include "rivermodel/RiverSections.h"

using SiteList = SiteListOf<TRiverSite>;
