// `tsorder`: the touch ordering screen, for a 1024 × 768 touch monitor. Menus, their categories and their
// goods are pages of large buttons; a goods touch orders, a flavour touch changes the current line, and the
// customer display follows. Opened with "SQL" it reads the database server's tables.
#pragma once

#include "framework/screen.h"
#include "platform/serial_port.h"
#include "touch/rules/button_array.h"
#include "touch/rules/display.h"
#include "touch/rules/scale.h"
#include "touch/rules/table_plan.h"
#include "touch/rules/tile_touch.h"
#include "touch/rules/touch_host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace workshop::touch {
class ButtonStrip;
class ProductTile;
} // namespace workshop::touch

namespace workshop::touch {

class tsorder : public Screen, public TouchHost, public TileHost {
public:
    explicit tsorder(const Opening& opening);
    ~tsorder() override;

    CustomerDisplay& display() { return m_display; }
    TouchSource& source() { return *m_source; }

    // What the touches need of the screen.
    Sale& sale() override { return m_sale; }
    HostBoxes boxes() const override;
    void showTotals(const Totals& totals) override;
    void showTouched(const QString& name, const Decimal& quantity) override;
    void handFocusBack() override;
    void openKeypad() override;
    SizeFlavourAnswer chooseSizeAndFlavours(const EntryKey& entry, bool categoryFlavours) override;
    MealAnswer chooseMeal(const EntryKey& entry) override;
    AddOnAnswer chooseAddOn(const AddOnOffer& offer) override;
    void chooseCombination(std::vector<CombinationChoice>& choices) override;
    std::optional<Decimal> typeQuantity() override;
    std::optional<SizeFlavourAnswer> chooseFlavourSet(const EntryKey& item, const QString& fsetno,
                                                      const QString& itemName) override;
    QString choosePairing(const std::vector<QString>& promonos) override;
    Scale* scale() override;
    bool serverMode() const override;
    // The windows and the box of the tile classes that have them.
    bool chooseProcessSteps(ProcessSelection& selection) override;
    bool chooseAssembly(AssemblyRequest& request) override;
    int countPeople() override;
    void showForeignTotal(const Decimal& total, const QString& text) override;
    QString chooseUnit(const QString& goodno, const std::vector<TileUnit>& units) override;

private:
    ButtonStrip* strip(int buttons, const QString& prefix, int columns, std::function<void(int)> touched);

    void chooseMenu(int index);
    void chooseCategory(int index);
    void touchGoodsButton(int index);
    void touchFlavourButton(int index);
    QString goodsCaption(const Row& entry);
    QString flavourCaption(const Row& taste);
    void showLines();
    /// Leaves the order on its table, and closes.
    void send();
    /// The page of product tiles, in place of the menus.
    QWidget* tilePage(QWidget* parent);
    void showTiles(int offset);
    void touchProductTile(int index);

    std::unique_ptr<TouchSource> m_source;
    std::unique_ptr<SerialPort> m_pole, m_priceDisplay, m_scalePort;
    std::unique_ptr<Scale> m_scale;
    /// The two-level screen: menus and their items, without categories.
    bool m_items = false;
    CustomerDisplay m_display;
    TouchContext m_context;
    Sale m_sale;
    QString m_menu;
    int m_category = 0;
    std::optional<TableOpening> m_table; ///< the table whose order this is
    QLineEdit* m_people = nullptr;

    // The product tiles, when the screen sells by tile.
    const TileProfile* m_tileProfile = nullptr;
    std::unique_ptr<TouchSource> m_localSource;
    std::unique_ptr<SettingsParameters> m_parameters;
    std::unique_ptr<TouchContext> m_localContext;
    std::vector<ProductTile*> m_tiles;
    int m_tileOffset = 0;
    QLabel* m_foreignTotal = nullptr; ///< the total in the sale's currency, for the tax tile

    ButtonStrip *m_menus, *m_categories, *m_goods, *m_flavours;
    QTableWidget* m_lines;
    QLineEdit* m_customer;
    QComboBox* m_invoice;
    QLineEdit* m_typedTax;
    QLabel *m_amount, *m_tax, *m_total, *m_discounts, *m_quantity, *m_count, *m_touched;
    QLabel* m_minutes = nullptr; ///< the sale's service time, on the timed tiles' screen
};

} // namespace workshop::touch
