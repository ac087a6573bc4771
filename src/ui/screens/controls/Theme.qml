pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick
import MarrowbyTrevanto

// Every colour of the application, named after what it is used for, and the
// asset locations shared by the screens.
QtObject {
    id: theme

    // Where the pictures are looked up; tests point it elsewhere to see the drawn replacements.
    property string assetRoot: "qrc:/assets/"
    function asset(name: string): url {
        return assetRoot + name;
    }

    // A colour of the theme at another opacity (alpha 0 to 255).
    function withAlpha(c: color, alpha: int): color {
        return Qt.rgba(c.r, c.g, c.b, alpha / 255);
    }

    // ---- General roles ----------------------------------------------------

    readonly property color transparent: "transparent"
    // Cards, dialogs, chips and rows drawn on white.
    readonly property color surface: "#FFFFFFFF"
    // A row or a button being pressed or holding the keyboard focus on a white surface.
    readonly property color surfacePressed: "#FFF1F8E9"
    readonly property color surfaceHover: "#14000000"
    // Text and icons on a white surface.
    readonly property color textPrimary: "#DE000000"
    readonly property color textSecondary: "#8A000000"
    readonly property color textHint: "#73000000"
    readonly property color textDisabled: "#FFBDBDBD"
    // Explanations under a heading.
    readonly property color textMuted: "#FF616161"
    // Text, icons and focus rings on a coloured or dark fill.
    readonly property color onColor: "#FFFFFFFF"
    readonly property color onColorSecondary: "#B3FFFFFF"
    readonly property color divider: "#FFE0E0E0"
    readonly property color outline: "#FFE0E0E0"
    readonly property color outlineStrong: "#FF9E9E9E"
    // The veil behind a modal dialog.
    readonly property color dialogVeil: "#A0000000"
    // The title of a dialog on white.
    readonly property color dialogTitle: "#FF1B4332"
    // Shadows of texts and pictures drawn over photographs.
    readonly property color textShadow: "#DE000000"
    readonly property color deepShadow: "#FF000000"
    // Drop shadows of raised controls: resting, and raised higher (the chosen one).
    readonly property color elevationLow: "#26000000"
    readonly property color elevationHigh: "#40000000"

    // The application's greens.
    readonly property color primary: "#FF388E3C"
    readonly property color primaryStrong: "#FF2E7D32"
    readonly property color primaryDark: "#FF1B5E20"
    // The style's own green (title bars of regular screens).
    readonly property color primaryLight: "#FF4CAF50"
    readonly property color primaryContainer: "#FFE8F5E9"
    readonly property color primaryContainerBorder: "#FFA5D6A7"
    readonly property color primarySoft: "#FFC8E6C9"
    readonly property color primarySoftBorder: "#FF81C784"
    // Bright greens used on the dark screens (welcome, playoff, winner).
    readonly property color accentOnDark: "#FF69F0AE"
    readonly property color actionOnDark: "#FF00E676"
    // A destructive answer in a dialog (discard, abandon).
    readonly property color destructive: "#FFF44336"
    // An informational heading bar (the leaderboard).
    readonly property color info: "#FF1976D2"

    // A total score: below 0 good, 0 neutral, above 0 bad.
    readonly property color scoreGood: "#FF388E3C"
    readonly property color scoreNeutral: "#8A000000"
    readonly property color scoreBad: "#FFE53935"

    // The points of one shot as the game screen and its dialogs show them:
    // greens below 0, near-black for 0, orange for +1, red above.
    function shotColor(points: int): color {
        if (points < 0)
            return theme.shotGood;
        if (points === 0)
            return theme.shotNeutral;
        return points === 1 ? theme.shotWarning : theme.shotBad;
    }
    readonly property color shotGood: "#FF388E3C"
    readonly property color shotNeutral: "#DD000000"
    readonly property color shotWarning: "#FFF57C00"
    readonly property color shotBad: "#FFD32F2F"
    // The history's own mapping of one shot's points (stored games): 0 is
    // grey and 2 or more a lighter red than on the game screen.
    function recordShotColor(points: int): color {
        if (points < 0)
            return theme.shotGood;
        if (points === 0)
            return theme.scoreNeutral;
        return points === 1 ? theme.shotWarning : theme.scoreBad;
    }

    // The points just scored, rising over the game screen.
    readonly property color scorePopupGood: "#FF69F0AE"
    readonly property color scorePopupBad: "#FFFF5252"

    // ---- Game screen: the regular scheme and the playoff scheme -----------

    readonly property GameScheme regular: GameScheme {
        titleBar: theme.primaryLight
        headerStart: "#FF388E3C"
        headerEnd: "#FF1B5E20"
        headerShadow: "#661B5E20"
        headerScore: "#FF2E7D32"
        chevron: "#FF388E3C"
        historyBorder: "#FFA5D6A7"
        historyFooter: "#FFE8F5E9"
        historyFooterText: "#FF388E3C"
    }
    readonly property GameScheme playoff: GameScheme {
        titleBar: "#FFE64A19"
        headerStart: "#FFE64A19"
        headerEnd: "#FFBF360C"
        headerShadow: "#66BF360C"
        headerScore: "#FFD84315"
        chevron: "#FFFF7043"
        historyBorder: "#FFFFAB91"
        historyFooter: "#FFFBE9E7"
        historyFooterText: "#FFF4511E"
    }
    function scheme(isPlayoff: bool): GameScheme {
        return isPlayoff ? theme.playoff : theme.regular;
    }

    // Header of the game screen: the avatar disc on the gradient.
    readonly property color headerAvatar: "#26FFFFFF"

    // ---- Scoring buttons ---------------------------------------------------

    // The colour of a scoring tone handed over by the C++ side.
    function toneColor(tone: int): color {
        switch (tone) {
        case Tone.Good: return "#FF00C853";
        case Tone.Best: return "#FFFFD600";
        case Tone.Neutral: return "#FF90A4AE";
        case Tone.Muted: return "#FF78909C";
        case Tone.Warning: return "#FFFF6F00";
        case Tone.Bad: return "#FFD32F2F";
        case Tone.InnerCircle: return "#FF4CAF50";
        case Tone.MiddleCircle: return "#FFFFEB3B";
        case Tone.OuterCircle: return "#FFFF9800";
        default: return theme.transparent;
        }
    }
    // The GREEN button leading to the green grid.
    readonly property color greenZone: "#FF00C853"
    readonly property color scoringBase: "#FF424242"
    readonly property color scoringVeil: "#78000000"
    readonly property color scoringHighlightVeil: "#50000000"
    readonly property color scoringBadge: "#8C000000"
    readonly property color scoringSubtitle: "#B4FFFFFF"
    readonly property color gridBackGlow: "#78C8E6C9"

    // ---- Leaderboard -------------------------------------------------------

    readonly property color rowInPlayoff: "#12FF5722"
    readonly property color rankGold: "#FFFFC107"
    readonly property color rankSilver: "#FF9E9E9E"
    readonly property color rankBronze: "#FF795548"
    readonly property color rankOther: "#8A000000"
    readonly property color playoffTag: "#FFFFCCBC"
    readonly property color playoffTagText: "#FFE64A19"
    readonly property color historyColumn: "#FFF5F5F5"

    // ---- Welcome screen ----------------------------------------------------

    // Also the window's colour before the first screen is drawn.
    readonly property color welcomeBackground: "#FF0A2E0B"
    readonly property color welcomeFallbackTop: "#FF1B5E20"
    readonly property color welcomeVeilTop: "#22000000"
    readonly property color welcomeVeilMiddle: "#88001500"
    readonly property color welcomeVeilBottom: "#BB002000"
    readonly property color welcomeDisc: "#802E7D32"
    readonly property color welcomeDiscGlow: "#4D69F0AE"
    // Glass panels and ghost buttons on the dark screens.
    readonly property color glass: "#26FFFFFF"
    readonly property color glassDark: "#33000000"
    readonly property color glassBorder: "#4DFFFFFF"
    readonly property color ghostPressed: "#1AFFFFFF"
    readonly property color titleShadow: "#99000000"

    // ---- Fair-play warning -------------------------------------------------

    readonly property color fairPlayGlow: "#FFFF9800"
    readonly property color fairPlayCardStart: "#FF1A1000"
    readonly property color fairPlayCardMiddle: "#FF2D1F00"
    readonly property color fairPlayCardEnd: "#FF1A1200"
    readonly property color fairPlayBandStart: "#FFEF6C00"
    readonly property color fairPlayBandEnd: "#FFE64A19"
    readonly property color fairPlayIconDisc: "#1EFFFFFF"
    readonly property color fairPlayEmblemStart: "#FFF57C00"
    readonly property color fairPlayEmblemEnd: "#FFBF360C"
    readonly property color fairPlayFlagDisc: "#FFFFCA28"
    readonly property color fairPlaySubtitle: "#FFFFB74D"
    readonly property color fairPlayBody: "#D2FFFFFF"
    readonly property color fairPlayRule: "#14F44336"
    readonly property color fairPlayRuleBorder: "#50F44336"
    readonly property color fairPlayRuleDisc: "#28F44336"
    readonly property color fairPlayRuleIcon: "#FFFF5252"
    readonly property color fairPlayRuleText: "#FFE57373"
    readonly property color fairPlayButton: "#FFFB8C00"
    readonly property color fairPlayButtonPressed: "#FFEF6C00"

    // ---- Playoff screen ----------------------------------------------------

    readonly property color playoffAccent: "#FFFF5722"
    readonly property color playoffAccentLight: "#FFFFAB91"
    readonly property color playoffBackgroundEdge: "#FF1A0A00"
    readonly property color playoffBackgroundMiddle: "#FF2D1200"
    readonly property color playoffDiscLarge: "#1AFF5722"
    readonly property color playoffDiscSmall: "#14FF7043"
    readonly property color playoffBadgeGlow: "#80FF5722"
    readonly property color playoffBadgeStart: "#FFFF7043"
    readonly property color playoffBadgeEnd: "#FFD84315"
    readonly property color playoffTitleGlow: "#B3FF5722"
    readonly property color playoffPill: "#33FF7043"
    readonly property color playoffPillBorder: "#66FFAB91"
    readonly property color playoffPanel: "#14FFFFFF"
    readonly property color playoffPanelBorder: "#26FFFFFF"
    readonly property color playoffPanelTitle: "#E6FFFFFF"
    readonly property color playoffNote: "#8CFFFFFF"
    readonly property color playoffAvatarBorder: "#4DFF8A65"
    readonly property color playoffAvatarIcon: "#FFFF8A65"
    readonly property color scoreChipOnDark: "#1F69F0AE"
    readonly property color scoreChipOnDarkBorder: "#5569F0AE"

    // ---- Winner screen -----------------------------------------------------

    readonly property color winnerBackgroundTop: "#FF0A3D12"
    readonly property color winnerBackgroundMiddle: "#FF0D2B10"
    readonly property color winnerBackgroundBottom: "#FF081A09"
    readonly property color winnerGlowCentre: "#5569F0AE"
    readonly property color winnerGlowMiddle: "#2E00E676"
    readonly property color winnerGlowEdge: "#0000E676"
    readonly property color winnerTrophy: "#FFFFC107"
    readonly property color winnerTrophyGlow: "#99FFC107"
    readonly property color winnerCrownStart: "#FFFFA000"
    readonly property color winnerCrownEnd: "#FFFFCA28"
    readonly property color winnerCrownText: "#FF3E2A00"
    readonly property color winnerScoreChipBorder: "#6669F0AE"
    readonly property color winnerPlayoffTag: "#FFE64A19"
    readonly property color winnerPlayoffTagBorder: "#FFFF8A65"
    readonly property color furtherPlaceText: "#8AFFFFFF"
    readonly property color winnerDivider: "#26FFFFFF"
    // The podium: first, second and third place.
    readonly property var podiumRank: ["#FFFFD700", "#FFB0BEC5", "#FFBF8970"]
    readonly property var podiumColumn: ["#D9FFD700", "#D9B0BEC5", "#D9BF8970"]
    // Confetti shot from the corners and from the centre.
    readonly property var confettiCorners: ["#FFFFEB3B", "#FFFFFFFF", "#FFB2FF59", "#FFFF9800", "#FFE91E63",
                                            "#FF00BCD4"]
    readonly property var confettiCentre: ["#FFFFEB3B", "#FFFFFFFF", "#FF69F0AE", "#FFFF9800", "#FFFFC107"]

    // ---- Names kept while the remaining screens move to role names --------
    readonly property color green500: "#FF4CAF50"
    readonly property color green700: "#FF388E3C"
    readonly property color green800: "#FF2E7D32"
    readonly property color green900: "#FF1B5E20"
    readonly property color greenDeepest: "#FF0A2E0B"
    readonly property color greenAccent: "#FF69F0AE"
    readonly property color greenBright: "#FF00E676"
    readonly property color nearBlack: "#DE000000"
    readonly property color darkGrey: "#FF616161"
    readonly property color lightGrey: "#FFE0E0E0"
    // One game behind a statistics trend line: faint, so that thousands make a cloud, not a block.
    readonly property color trendGame: "#33388E3C"
}
