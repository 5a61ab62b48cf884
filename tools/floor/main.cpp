// The floor that the benchmarks measure the game against: a bare Qt Quick window of the game's size, with its font and
// one label that changes sixty times a second. It prints a line when its first frame is drawn.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setFont(
        QFont(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(FONT_FILE))));

    QQmlApplicationEngine qml;
    qml.loadData(R"(
        import QtQuick
        Window {
            property alias text: label.text
            width: 540; height: 960; visible: true; color: "#0E1419"
            Text { id: label; anchors.centerIn: parent; color: "#EDE6D6"; font.pixelSize: 18; text: "修为" }
        })");
    auto* window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;

    const auto report = [] {
        std::puts("drawn");
        std::fflush(stdout);
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, window, report, Qt::SingleShotConnection);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout(
        [window, count = 0]() mutable { window->setProperty("text", QString("修为 %1").arg(++count)); });
    timer.start(16);
    return QGuiApplication::exec();
}
