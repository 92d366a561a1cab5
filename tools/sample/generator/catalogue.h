// What the sample workshop sells, the jobs that it does, and the cars that it sees. Every name is invented.
#pragma once

#include <QString>
#include <vector>

namespace workshop::sample {

struct Kind {
    char letter; ///< leads its part numbers
    const char* name;
    const char* department;
};

struct Item {
    const Kind& kind;
    const char* name;
    const char* spec;
    const char* unit;
    int price;  ///< 0 for a piece of labour
    int labour; ///< for each unit

    bool isLabour() const { return price == 0; }
    /// Fluids suit every car, and are drawn from the quick-service warehouse.
    bool isFluid() const { return kind.letter == 'A'; }
};

struct Job {
    struct Need {
        const char* item;
        int quantity = 1;
    };
    const char* reason;
    const char* kind;
    bool isService;
    std::vector<Need> needs;
    const char* advice;
};

struct Model {
    const char* make;
    const char* englishMake;
    const char* name;
    const char* body;
    const char* displacement;
};

extern const std::vector<Kind> kinds;
extern const std::vector<Item> items;
extern const std::vector<Job> jobs;
/// Those of one make stand together.
extern const std::vector<Model> models;

const Item& itemNamed(const char* name);

inline constexpr const char* mainWarehouse = "01";
inline constexpr const char* serviceWarehouse = "02";
inline constexpr const char* advisers[] = {"S01", "S02", "S03"};
inline constexpr const char* mechanics[] = {"T01", "T02", "T03", "T04", "T05"};
inline constexpr const char* colours[] = {"珍珠白", "曜石黑", "星鑽銀", "鐵灰",
                                          "寶石藍", "酒紅",   "香檳金", "墨綠"};
inline constexpr const char* insurers[] = {"安禾產物保險", "長穗產物保險", "宏嶼產物保險"};
inline constexpr const char* insurances[] = {"乙式車體險", "甲式車體險", "丙式車體險", "第三人責任險",
                                             "強制險"};
inline constexpr const char* banks[] = {"穗豐銀行南屯分行", "晴川商業銀行台中分行", "青嶼銀行西屯分行"};

} // namespace workshop::sample
