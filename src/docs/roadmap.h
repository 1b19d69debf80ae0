// What is planned for the product.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace zrvstock {

struct RoadmapSection {
    std::string_view title;
    std::vector<std::string_view> bullets;
};

std::span<const RoadmapSection> roadmapSections();

}  // namespace zrvstock
