import QtQuick
import Vantrel.Kit

Backdrop {
    Spacer {}
    Emblem {}
    Spacer {}
    Label { objectName: "TextLoading"; horizontalAlignment: Text.AlignHCenter }
    Bar { objectName: "ProgressBar"; labelName: "TextProgress" }
    Note { objectName: "TextVersion"; horizontalAlignment: Text.AlignHCenter }
}
