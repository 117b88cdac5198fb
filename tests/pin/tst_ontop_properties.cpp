// SPDX-License-Identifier: GPL-3.0-or-later
// The pin's stored properties: reading a host's layout, saving into one, and
// MainWindow's values surviving a save and a load.

#include "pin/OnTop.h"
#include "pin/OnTopProperties.h"

#include <QtTest>

using Entries = QList<QPair<QString, QVariant>>;

using namespace quorvane;

namespace {

// Fills a layout with setValue in the order the entries are listed, keeping the keys as spelled.
OnTopProperties layoutOf(const Entries &entries)
{
    OnTopProperties layout;
    for (const auto &[key, value] : entries)
        layout.setValue(key, value);
    return layout;
}

} // namespace

class OnTopStoredProperties : public QObject {
    Q_OBJECT

private slots:
    void load_data()
    {
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<bool>("display");
        QTest::addColumn<uint>("colour");

        // Missing values fall back to Display on and DisplayColor 65280 (green).
        QTest::newRow("nothing stored") << Entries{} << true << 65280u;
        QTest::newRow("Display missing") << Entries{{"displaycolor", 255}} << true << 255u;
        QTest::newRow("DisplayColor missing") << Entries{{"display", false}} << false << 65280u;
        QTest::newRow("both stored") << Entries{{"display", false}, {"displaycolor", 0}} << false << 0u;
        // Key lookup ignores case, so "DISPLAY" and "dIsPlAy" both set Display.
        QTest::newRow("keys in capitals")
            << Entries{{"DISPLAY", false}, {"DISPLAYCOLOR", 16776960}} << false << 16776960u;
        QTest::newRow("keys in mixed case") << Entries{{"dIsPlAy", false}, {"DisplayColor", 0}} << false << 0u;
        // Text values are parsed: "0" is false and "-1" is true. Words such as "False" are read
        // too.
        QTest::newRow("values as layout text")
            << Entries{{"Display", "0"}, {"DisplayColor", "16776960"}} << false << 16776960u;
        QTest::newRow("true written as -1") << Entries{{"Display", "-1"}, {"DisplayColor", "255"}} << true << 255u;
        QTest::newRow("true and false as words") << Entries{{"Display", "False"}} << false << 65280u;
        // A value that cannot be parsed counts as missing and takes its default, not false or 0.
        QTest::newRow("unreadable values read as missing")
            << Entries{{"Display", "perhaps"}, {"DisplayColor", "red"}} << true << 65280u;
        // Only the exact names count; "displayed" is not taken as Display, and "colour" is not
        // taken as DisplayColor.
        QTest::newRow("other keys ignored")
            << Entries{{"_extentx", 397}, {"displayed", false}, {"colour", 0}} << true << 65280u;
        QTest::newRow("MainWindow") << Entries{{"_extentx", 397},
                                               {"_extenty", 397},
                                               {"display", false},
                                               {"displaycolor", 255}}
                                    << false << 255u;
    }

    void load()
    {
        QFETCH(Entries, stored);
        QFETCH(bool, display);
        QFETCH(uint, colour);

        OnTop pin(layoutOf(stored));
        QCOMPARE(pin.Display(), display);
        QCOMPARE(pin.DisplayColor(), quint32(colour));
    }

    void mainWindowStored()
    {
        const OnTopProperties stored = OnTopProperties::mainWindowStored();
        QCOMPARE(stored.readProperty("Display").toBool(), false);
        QCOMPARE(stored.readProperty("DisplayColor").toUInt(), 255u);
        // The extents are read with capitalised names while other tests store them in lowercase,
        // which relies on case-insensitive lookup.
        QCOMPARE(stored.readProperty("_ExtentX").toInt(), 397);
        QCOMPARE(stored.readProperty("_ExtentY").toInt(), 397);
        OnTop pin(stored);
        QCOMPARE(pin.Display(), false);
        QCOMPARE(pin.DisplayColor(), 255u);
    }

    // Saving leaves "Display" out when on and "DisplayColor" out when green,
    // also over a layout that held them before; a load gives the values back.
    void saveAndLoad_data()
    {
        QTest::addColumn<bool>("display");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<Entries>("saved");

        // Values equal to the defaults (on, green 65280) are left out. Black (0) is not the
        // default, so it is written.
        QTest::newRow("on, green: both left out") << true << 65280u << Entries{};
        QTest::newRow("off, green") << false << 65280u << Entries{{"display", false}};
        QTest::newRow("on, red") << true << 255u << Entries{{"displaycolor", 255u}};
        QTest::newRow("MainWindow: off, red") << false << 255u << Entries{{"display", false}, {"displaycolor", 255u}};
        QTest::newRow("on, black is kept") << true << 0u << Entries{{"displaycolor", 0u}};
        QTest::newRow("off, grey") << false << 0x808080u << Entries{{"display", false}, {"displaycolor", 0x808080u}};
    }

    void saveAndLoad()
    {
        QFETCH(bool, display);
        QFETCH(uint, colour);
        QFETCH(Entries, saved);

        OnTop pin;
        pin.setDisplay(display);
        pin.setDisplayColor(colour);
        // A layout saved earlier with other values and other spelling.
        OnTopProperties layout = layoutOf({{"Display", !display}, {"DisplayColor", 12345}});
        pin.writeProperties(layout);

        OnTopProperties expected = layoutOf(saved);
        // A save always writes both extents as 397, so the expected layout includes them.
        expected.setValue("_extentx", 397);
        expected.setValue("_extenty", 397);
        // The keys are sorted because layout order is not part of what is checked.
        QStringList keys = layout.keys();
        QStringList expectedKeys = expected.keys();
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        for (const QString &key : expectedKeys)
            QVERIFY2(layout.readProperty(key) == expected.readProperty(key), qPrintable(key));

        OnTop loaded(layout);
        QCOMPARE(loaded.Display(), display);
        QCOMPARE(loaded.DisplayColor(), quint32(colour));
    }

    void mainWindowValuesSurviveSaveAndLoad()
    {
        OnTop first(OnTopProperties::mainWindowStored());
        OnTopProperties layout;
        first.writeProperties(layout);
        // Saving the MainWindow values into an empty layout must reproduce exactly the layout they
        // were loaded from.
        QVERIFY(layout == OnTopProperties::mainWindowStored());
        OnTop second(layout);
        QCOMPARE(second.Display(), false);
        QCOMPARE(second.DisplayColor(), 255u);
    }
};

QTEST_MAIN(OnTopStoredProperties)
#include "tst_ontop_properties.moc"
