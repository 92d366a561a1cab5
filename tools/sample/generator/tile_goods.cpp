// What the sample's parts carry for the product tiles: points on the first parts of the page, a part made to
// order through process steps, and a rental unit.
#include "sample/generator/world.h"
#include "touch/rules/tile_process.h"
#include "touch/rules/tile_tables.h"

#include <algorithm>

namespace workshop::sample {

void addTileGoods(World& world)
{
    std::vector<QString> first;
    for (const Part& part : world.parts)
        first.push_back(part.goodno);
    std::sort(first.begin(), first.end());
    if (first.size() < 4)
        return;
    using namespace ts;
    for (int i = 0; i < 3; ++i)
        world.add(goodsadd, {{goodsadd.goodno, first[i]},
                             {goodsadd.pointtype, i == 2 ? 3 : 2},
                             {goodsadd.pointqty, 10 * (i + 1)},
                             {goodsadd.unitp, "日"}});
    world.add(goodsadd, {{goodsadd.goodno, first[3]}, {goodsadd.prmark, 1}});
    const std::pair<const char*, const char*> steps[] = {{"P1", "拆裝"}, {"P2", "清洗"}, {"P3", "檢測"}};
    int key = 0;
    for (const auto& [mkno, mkname] : steps) {
        world.add(makei, {{makei.mkno, mkno}, {makei.mkname, mkname}});
        world.add(prbitem, {{prbitem.goodno, first[3]},
                            {prbitem.mkno, mkno},
                            {prbitem.pkno, ++key},
                            {prbitem.saleprice, 100 * key}});
    }
}

} // namespace workshop::sample
