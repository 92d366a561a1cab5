// The two windows in which several car models are ticked and added to a list of names.
#include "framework/dialog.h"
#include "framework/line_grid.h"
#include "framework/registry.h"
#include "masters/rules/car_make.h"
#include "masters/screens/pickers.h"
#include "schema/repair/vehicles.h"

namespace workshop {
namespace {

// Adds a tick to the columns of a model, so that the grid can edit it beside the read-only type
// and size. The tick lives only in the rows of m_models, where markAll sets it and confirm reads
// it.
struct Candidate : rv::CarModel {
    using CarModel::CarModel;
    Logical mark{this, "mark"};
};
const Candidate candidate{"candidate"};

/// It hands back the list that it was opened with, and behind it the ticked models.
class ModelSelection : public Dialog {
public:
    // The test decides how list compares the make, and a make code passed in only fills the box.
    // The constructor itself lists nothing, so the grid has no rows until the user presses 查詢.
    ModelSelection(const Opening& opening, Condition::Test makeTest, const QString& makeCode = {})
        : Dialog(opening, "車輛車型選擇視窗"), m_makeTest(makeTest), m_make(makeCode),
          m_grid(make<LineGrid>(m_models,
                                Inputs{field(candidate.mark, "選擇"),
                                       field(candidate.cartype, "車型類別").readOnly(),
                                       field(candidate.carsize, "車型").readOnly()},
                                LineGrid::Fixed))
    {
        setPreferredSize(580, 520);
        setForm(Stack{
            Across{
                field(m_make, "車輛廠牌").like(rv::carmodel.carbrand).phrases().search(makeCodePicker(*this)),
                button("查詢", [this] { list(); }).icon("search").key('Q').primary()},
            m_grid});
        // One maker serves both buttons, with the mark copied into each handler: 全選 passes true
        // and 全不選 passes false.
        const auto marksAll = [this](const char* caption, bool mark) {
            return button(caption, [this, mark] { markAll(mark); }).tip("全選/全不選");
        };
        setFooter({marksAll("全選", true), marksAll("全不選", false)},
                  {button("選入", [this] { confirm(); }).icon("ok").functionKey(Qt::Key_F3).primary(),
                   button("離開", [this] { dismiss(); }).icon("cancel").unchecked()});
    }

private:
    void list()
    {
        // A blank make puts no test on the query, so models of every make are listed. Otherwise
        // the test matters: with A typed, Equal finds only the code A, while BeginsWith finds A1
        // as well.
        const Condition ofMake = isBlank(m_make)
                                     ? Condition()
                                     : Condition(rv::carmitem.mtradeno, m_makeTest, trimmedRight(m_make));
        // Ticks go with the old rows, so models ticked under one make are lost when another is
        // listed without 選入 in between.
        m_models.clear();
        for (const Row& model : store().rows(from(rv::carmitem).where(ofMake)))
            m_models.append().copyFrom(model);
        m_grid.goTo(0, 0);
        // The focus moves before the throw, since nothing after it runs; the user lands in the
        // make box with an empty grid.
        if (m_models.isEmpty()) {
            focus("車輛廠牌");
            throw Refusal("W無此期間資料");
        }
        focus(m_grid);
    }

    void markAll(bool mark)
    {
        for (Row& model : m_models)
            model.set(candidate.mark, mark);
        m_grid.goTo(0, 0);
    }

    void confirm() override
    {
        // The names are gathered in the order of the grid, not of ticking. With no ticks the
        // window still finishes, passing an empty list to withModels, whereas 離開 dismisses it.
        QStringList ticked;
        for (const Row& model : m_models)
            if (model[candidate.mark])
                ticked << model[candidate.carsize];
        finish(withModels(opening().value, ticked));
    }

    Condition::Test m_makeTest;
    QString m_make;
    // Must stay above m_grid, which is built on it: members are initialised in the order of their
    // declaration.
    RowSet m_models{candidate};
    LineGrid& m_grid;
};

} // namespace

Picker fittingModelsPicker(Screen& screen, std::function<QString()> makeCode)
{
    // The window is built directly, not opened by name, so that it can be given a make. makeCode
    // is called at each use, so the make is the one current at that moment, and the screen must
    // outlive the picker.
    return [&screen, makeCode](const QString& list) {
        ModelSelection window(screen.child("lookcarsize", list.trimmed()), Condition::Test::Equal,
                              makeCode());
        return window.run() ? window.pKeyvalue : std::nullopt;
    };
}

Picker modelFilterPicker(Screen& screen)
{
    return [&screen](const QString& list) { return screen.open("lookcarsize2", list.trimmed()); };
}

WORKSHOP_SCREENS(masters_model_selection)
{
    // Both names open the same class and differ only in the test, which is copied into the factory
    // because the loop variable is gone when a window is opened.
    for (const auto& [name, makeTest] : {std::pair("lookcarsize", Condition::Test::Equal),
                                         std::pair("lookcarsize2", Condition::Test::BeginsWith)})
        registry.add(name, [test = makeTest](const Opening& opening) {
            return std::make_unique<ModelSelection>(opening, test);
        });
}

} // namespace workshop
