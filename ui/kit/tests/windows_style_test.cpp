// The program's style on Windows' own platform is Windows Vista's, also where Qt would pick its
// Windows 11 style: ctest runs this program with Wine told to report Windows 11 (where the Wine
// release knows it).
#include "ui/kit/program_style.h"

#include <QApplication>
#include <QOperatingSystemVersion>
#include <QtTest>

using namespace tolvenar;

class WindowsStyleTest : public QObject {
    Q_OBJECT

  private slots:
    void baseStyleIsWindowsVista() {
        qInfo() << "Windows version as reported:" << QOperatingSystemVersion::current();
        QApplication::setStyle(new ProgramStyle);
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY(style != nullptr);
        QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("windowsvista"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    WindowsStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "windows_style_test.moc"
