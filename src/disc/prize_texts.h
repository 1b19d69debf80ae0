// Words the prize table's groups, rows and prizes from the disc's texts, with the launcher's own where it has none.
#pragma once

#include <string>
#include <string_view>

#include "disc/prize_table.h"

namespace zrvstock {

struct PrizeCondition;
struct PrizeListRow;

class PrizeTexts {
public:
    // `names` may be null, and must outlive this otherwise.
    explicit PrizeTexts(const GameNames* names) : names_(names) {}

    // The thirteen groups, without rows.
    PrizeTable groups() const;

    // The rest leave a row's key and prizes empty.
    PrizeRow eventRow(const std::string& eventId) const;
    PrizeRow weeksRow(const std::string& weeks) const;
    PrizeRow licenceRow(const PrizeCondition& condition) const;
    PrizeRow missionsRow(const std::string& range) const;
    PrizeRow completionRow(const std::string& percent) const;

    Prize prize(const PrizeListRow& listed, const CarCatalogue& catalogue) const;

private:
    std::string lookup(std::string_view section, std::string_view key) const;
    std::string conditionText(std::string_view key) const;
    std::string makerEventDetail(std::string_view eventId) const;
    std::string licenceTitle(const std::string& code) const;
    Prize carPrize(const PrizeListRow& listed, const CarCatalogue& catalogue) const;

    const GameNames* names_;
};

}  // namespace zrvstock
