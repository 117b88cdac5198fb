#pragma once

#include "CalculatorGrid.h"
#include "Calculations.h"
#include "StateFile.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OnTop;
class QCheckBox;
class QLabel;
class QPushButton;

namespace quorvane {

class GridCell;
class HeldOuterSize;
class Form2;
class frmNFScroll;
class BackdropPanel;

// The main window: the grid of cells, the calculation buttons, the selection
// arrows, Clear, and the saved grid restored at start and written at close.
// It computes nothing itself: a press copies the cells into a CalculatorGrid,
// runs the calculation on it and shows the result.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // `programFolder` is where the saved grid lives; empty means the folder
    // of the running executable.
    explicit Form1(const QString &programFolder = QString(), QWidget *parent = nullptr);
    ~Form1() override;

    // The cells' texts, ticks and profit colours, kept current after every
    // edit, tick and calculation, so the grid can be saved without reading
    // a widget; and the other way round.
    const CalculatorGrid &grid() const { return m_grid; }
    void showGrid(const CalculatorGrid &grid);

    // Saves the grid as closing does, for an end of the process where no
    // window can be shown (the display is gone): a failure is reported on
    // standard error. Does nothing once the grid has been saved at close.
    void saveWithoutWindow();

    QString programFolder() const { return m_programFolder; }
    // Where the grid was read from and is saved (see stateLocation()).
    QString savedGridPath() const { return m_stateLocation.filePath; }

    // What ends the program after the grid is saved at close; by default the
    // application's event loop is left, which takes every window with it.
    void setProgramEnd(std::function<void()> programEnd);

    // Showing the window again after a hide (About, Help) puts it back where
    // it was, rather than where the window manager places a new window.
    void setVisible(bool visible) override;

    // The controls, named as the layout names them; control arrays by row.
    std::array<QPushButton *, RowCount> Command5{};
    std::array<GridCell *, RowCount> Text8{};
    std::array<QPushButton *, RowCount> Command6{};
    std::array<GridCell *, RowCount> Text1{};
    std::array<GridCell *, RowCount> Text3{};
    std::array<QCheckBox *, RowCount> Check1{};
    std::array<GridCell *, RowCount> Text4{};
    std::array<GridCell *, RowCount> Text6{};
    std::array<GridCell *, RowCount> Text7{};
    GridCell *Text2 = nullptr;
    GridCell *Text5 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    std::array<BackdropPanel *, 1> picText{};
    OnTop *OnTop1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void Command1_Click();
    void Command7_Click();
    void Command8_Click();
    void Command2_Click();
    void openAbout();
    void openHelp();

private:
    void buildLabels();
    void buildGrid();
    void buildButtons();
    void buildPin();
    void setTabOrderFromLayout();
    void bindCellsToGrid();

    void Arxi();
    void Ejodos();
    std::optional<QString> saveGrid() const;

    void buildClipboardAndShortcuts();
    void copyTable();
    void pasteBlock(InputCell target, const QString &text);
    GridCell *inputCell(InputCell cell) const;

    void press(PressResult (*calculation)(CalculatorGrid &));
    void showOutcomeMessage(PressOutcome outcome);
    void setProfitColour(int row, ProfitColour colour);
    void rememberNormalPlace();

    // A keyboard shortcut: the keys, the X keyboard code of the letter's key
    // (0: none), and what it does.
    struct KeyShortcut {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        quint32 physicalKey;
        std::function<void()> action;
    };
    std::vector<KeyShortcut> m_keyShortcuts;

    CalculatorGrid m_grid;
    QString m_programFolderChoice;
    QString m_programFolder;
    StateLocation m_stateLocation;
    std::function<void()> m_programEnd;
    bool m_ended = false;
    HeldOuterSize *m_outerSize = nullptr;
    // The client area's place and size when the window last stood on the
    // screen in its normal state at its held size; empty before that.
    std::optional<QRect> m_normalPlace;
    // Created at their first opening, then only hidden and shown.
    std::unique_ptr<frmNFScroll> m_about;
    std::unique_ptr<Form2> m_help;
};

} // namespace quorvane
