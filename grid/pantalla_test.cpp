/*
 * Drives the grid control through its public members and checks stored values, view offsets,
 * emitted signals and picture pixels. Each test builds its own control, so no state passes between
 * them, but a QApplication must exist before they run because controls are widgets. The controls
 * are never shown, so a resize delivers no resize event at once; the surface takes the new size
 * when Refresh or a scroll setter calls fit_surface. Setters apply limits and signal, while
 * ReadProperties assigns directly, and several tests rest on that difference.
 */
#include "grid/grid_test_support.h"
#include "grid/pantalla.h"
#include "platform/components.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <memory>

using namespace grid;
using namespace grid::testing;

namespace {

// Keeps the busy signals as text in arrival order, so that nesting can be compared as well as
// number. The connected lambdas hold this object's address, so it must stay in place while the
// control can emit.
struct Recorder {
    std::vector<std::string> events;
    explicit Recorder(Pantalla& p) {
        QObject::connect(&p, &Pantalla::Ocupado, [this](int max, int value) {
            events.push_back("Ocupado(" + std::to_string(max) + "," + std::to_string(value) + ")");
        });
        QObject::connect(&p, &Pantalla::OcupadoFIN, [this] { events.push_back("OcupadoFIN"); });
    }
};

// Compares exact pixels, alpha included, and stops at the first difference. An image without
// pixels passes.
bool only_colour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

} // namespace

TEST(PantallaProperties, WritesApplyTheirLimits) {
    Pantalla p;
    p.set_Ancho(5);
    EXPECT_EQ(p.Ancho(), 10);
    p.set_Ancho(1500);
    EXPECT_EQ(p.Ancho(), 1000);
    EXPECT_TRUE(p.Punto_Free(1000, 10)); // the grid exists and is empty

    // Each row holds the zoom written, the zoom kept and the resulting fill size. Writing 25 keeps
    // 20 and gives 18, which shows that the fill is derived from the limited zoom.
    const int zooms[][3] = {{2, 2, 1}, {3, 3, 1}, {8, 8, 6}, {25, 20, 18}, {-4, 2, 1}};
    for (const auto& z : zooms) {
        p.set_Zoom(z[0]);
        EXPECT_EQ(p.Zoom(), z[1]);
        EXPECT_EQ(p.view().Fill_Size, z[2]) << "zoom " << z[0];
    }
    // The step has a lower limit only: 0 becomes 2, while 50 stays.
    p.set_linea_Paso(0);
    EXPECT_EQ(p.linea_Paso(), 2);
    p.set_linea_Paso(50);
    EXPECT_EQ(p.linea_Paso(), 50);

    p.set_Ancho(100);
    p.set_CentroX(-3);
    EXPECT_EQ(p.CentroX(), 0);
    p.set_CentroX(2000);
    EXPECT_EQ(p.CentroX(), 100);
    p.set_Alto(40);
    p.set_CentroY(41);
    EXPECT_EQ(p.CentroY(), 40);
    p.set_Alto(20); // a later size change does not limit it again
    EXPECT_EQ(p.CentroY(), 40);
}

TEST(PantallaProperties, ScrollPositionsSetTheOffsetsAtOnce) {
    Pantalla p;
    p.resize(600, 400);
    p.set_Ancho(100);
    p.set_Alto(100);
    p.set_Zoom(8);
    // The sheet is 8 * 100 = 800 pixels wide on a 600 pixel surface, so the offset is (600 - 800)
    // / 100 * 50 = -100, set without a Refresh.
    p.set_CentroX(50);
    EXPECT_FLOAT_EQ(p.view().Offset_X, -100.0f);
    p.set_CentroY(33); // (400 - 800) / 100 * 33 = -132
    EXPECT_EQ(p.view().Offset_Y, -132);
    p.set_Alto(30);
    p.set_CentroY(7); // (400 - 240) / 30 * 7 = 37.33: taken to 37
    EXPECT_EQ(p.view().Offset_Y, 37);
}

TEST(PantallaProperties, ColoursAreStoredAsWrittenAndTheBackgroundFollows) {
    Pantalla p;
    // The getter gives the system colour number as stored; it is resolved to a real colour only on
    // its way to the surface.
    EXPECT_EQ(p.Color_Fondo(), -2147483643);
    EXPECT_EQ(p.Color_Fina(), 8421504);
    EXPECT_EQ(p.Color_Gruesa(), 0);
    // The default background is the window background of the desktop's palette.
    p.resize(40, 30);
    p.Refresh();
    EXPECT_EQ(p.hoja().picture().pixel(39, 29),
              QGuiApplication::palette().color(QPalette::Base).rgb());
    p.set_Color_Fondo(0x3020F0); // R 240, G 32, B 48
    EXPECT_EQ(p.Color_Fondo(), 0x3020F0);
    p.Refresh();
    EXPECT_EQ(p.hoja().picture().pixel(39, 29), qRgb(240, 32, 48));
}

TEST(PantallaSizing, TheSurfaceFollowsTheControlUnlessSqueezedFlat) {
    Pantalla p;
    EXPECT_EQ(p.hoja().size(), QSize(500, 352));
    p.resize(300, 200);
    p.Refresh();
    EXPECT_EQ(p.hoja().size(), QSize(300, 200));
    EXPECT_EQ(p.hoja().picture().size(), QSize(300, 200));
    // With a height of 0 fit_surface returns early, so the surface keeps its last usable size.
    p.resize(300, 0); // below 10 twips
    p.Refresh();
    EXPECT_EQ(p.hoja().size(), QSize(300, 200));
}

TEST(PantallaRefresh, RaisesOneBusyPairAndNothingWhileInactive) {
    Pantalla p;
    p.set_Ancho(20);
    p.set_Alto(20);
    Recorder r(p);
    p.Refresh();
    EXPECT_EQ(r.events, (std::vector<std::string>{"Ocupado(0,0)", "OcupadoFIN"}));

    p.set_Color_Fondo(0xFFFFFF);
    p.ADD_Punto_FAST(Full, 5, 5, 3);
    p.set_Activo(false);
    // Drops the pair raised by the active Refresh, so that anything left comes from the inactive
    // one.
    r.events.clear();
    p.Refresh();
    EXPECT_TRUE(r.events.empty());
    EXPECT_TRUE(only_colour(p.hoja().picture(), qRgb(255, 255, 255)));
}

TEST(PantallaRefresh, UndoRedrawsInsideItsOwnBusyPeriod) {
    Pantalla p;
    p.set_Ancho(20);
    p.set_Alto(20);
    p.ADD_Punto_FAST(Full, 2, 2, 1);
    Recorder r(p);
    p.Undo();
    // The outer pair comes from the model's undo and the inner one from the Refresh it calls
    // through its event hook. A host must therefore not take the first OcupadoFIN as the end of
    // the work.
    EXPECT_EQ(r.events, (std::vector<std::string>{"Ocupado(1,0)", "Ocupado(0,0)", "OcupadoFIN",
                                                  "OcupadoFIN"}));
}

TEST(PantallaRefresh, RestoredNonsenseLeavesTheSurfaceBlank) {
    // Sizes, step or zoom restored out of range are drawn as nothing, never divided by.
    const char* keys[] = {"Ancho", "Alto", "linea_Paso", "Zoom"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        platform::Property_Bag bag;
        // The default given here is 1 so that the 0 differs from it and is stored.
        bag.Write(QString::fromLatin1(key), 0, 1);
        bag.Write(QStringLiteral("Color_Fondo"), 0xFFFFFF, 0);
        Pantalla p;
        p.ReadProperties(bag);
        // ReadProperties sets only the stored colour; this write is what passes white to the
        // surface.
        p.set_Color_Fondo(0xFFFFFF);
        p.BORRA_Grafico();
        Recorder r(p);
        p.Refresh();
        // Activo is not in the bag and so reads as true, which is why the busy pair is still
        // raised.
        EXPECT_EQ(r.events.size(), 2u);
        EXPECT_TRUE(only_colour(p.hoja().picture(), qRgb(255, 255, 255)));
    }
}

TEST(PantallaPersistence, ANewControlStoresNothingAndAReadOneIsTakenAsStored) {
    Pantalla fresh;
    fresh.InitProperties();
    platform::Property_Bag bag;
    fresh.WriteProperties(bag);
    // A value equal to its default is not stored, so the values InitProperties sets must match the
    // defaults WriteProperties passes.
    EXPECT_TRUE(bag.values().isEmpty());

    platform::Property_Bag saved;
    saved.Write(QStringLiteral("Zoom"), 8, 2);
    saved.Write(QStringLiteral("Ancho"), 5, 10); // beyond the write limit: kept as stored
    Pantalla p;
    p.ReadProperties(saved);
    EXPECT_EQ(p.Zoom(), 8);
    EXPECT_EQ(p.Ancho(), 5);
    // The restored zoom bypasses set_Zoom, which would have made the fill size 6 for zoom 8.
    EXPECT_EQ(p.view().Fill_Size, 0);
    // Restoring sizes creates no cells, so reading one fails with the subscript error until they
    // exist.
    EXPECT_FALSE(p.model().cells().exists());
    EXPECT_EQ(error_of([&] { (void)p.Lee_Punto(Full, 1, 1); }), platform::Error_Subscript);
}

TEST(PantallaPersistence, TheRegistryCreatesTheControlAndABagRestoresEveryProperty) {
    register_QUOR_Pantalla();
    ASSERT_TRUE(platform::components::is_registered(QStringLiteral("pantalla_QUOR.Pantalla")));
    QWidget host;
    // The host owns both controls created here and deletes them with itself.
    auto* first = qobject_cast<Pantalla*>(
        platform::components::create(QStringLiteral("pantalla_QUOR.Pantalla"), &host));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), &host);
    // Every value below differs from its initial one, so all ten properties reach the bag. The
    // sizes come before the scroll positions because those are limited to the current size.
    first->set_Ancho(120);
    first->set_Alto(80);
    first->set_Color_Gruesa(0x102030);
    first->set_Color_Fina(0x405060);
    first->set_linea_Paso(5);
    first->set_Color_Fondo(0xABCDEF);
    first->set_Zoom(12);
    first->set_CentroX(60);
    first->set_CentroY(70);
    first->set_Activo(false);
    platform::Property_Bag bag;
    first->WriteProperties(bag);
    EXPECT_EQ(bag.values().size(), 10);

    auto* second = qobject_cast<Pantalla*>(
        platform::components::create(QStringLiteral("pantalla_QUOR.Pantalla"), &host, &bag));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Ancho(), 120);
    EXPECT_EQ(second->Alto(), 80);
    EXPECT_EQ(second->Color_Gruesa(), 0x102030);
    EXPECT_EQ(second->Color_Fina(), 0x405060);
    EXPECT_EQ(second->linea_Paso(), 5);
    EXPECT_EQ(second->Color_Fondo(), 0xABCDEF);
    EXPECT_EQ(second->Zoom(), 12);
    EXPECT_EQ(second->CentroX(), 60);
    EXPECT_EQ(second->CentroY(), 70);
    EXPECT_FALSE(second->Activo());
}

// Setters signal after storing and without comparing with the old value, so one write gives one
// name, in call order.
TEST(PantallaPersistence, PropertyWritesTellTheContainer) {
    Pantalla p;
    QStringList changed;
    QObject::connect(&p, &Pantalla::PropertyChanged, [&](const QString& n) { changed << n; });
    p.set_Zoom(4);
    p.set_Activo(false);
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Zoom"), QStringLiteral("Activo")}));
}
