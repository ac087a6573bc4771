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
    // Titles and names on white: dialogs, cards and sheets.
    readonly property color titleOnLight: "#FF1B4332"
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
    // A scoring button's quieter marks: its subtitle and its key cap's border.
    readonly property color scoringMark: "#B4FFFFFF"
    // A key as drawn in the keys overview.
    readonly property color keyCap: "#FFF5F5F5"
    readonly property color gridBackGlow: "#78C8E6C9"

    // ---- Leaderboard -------------------------------------------------------

    readonly property color rowInPlayoff: "#12FF5722"
    // First place: the leader's rank and the winner's trophy.
    readonly property color firstPlace: "#FFFFC107"
    readonly property color rankSilver: "#FF9E9E9E"
    readonly property color rankBronze: "#FF795548"
    readonly property color rankOther: "#8A000000"
    readonly property color playoffTag: "#FFFFCCBC"
    // What marks a playoff: its tag, its shots.
    readonly property color playoffMark: "#FFE64A19"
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
    // Glass on the dark screens: panels, ghost buttons, the game header's avatar disc.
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
    // Borders and dividers on the dark screens.
    readonly property color lineOnDark: "#26FFFFFF"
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
    readonly property color winnerTrophyGlow: "#99FFC107"
    readonly property color winnerCrownStart: "#FFFFA000"
    readonly property color winnerCrownEnd: "#FFFFCA28"
    readonly property color winnerCrownText: "#FF3E2A00"
    readonly property color winnerScoreChipBorder: "#6669F0AE"
    // Around a playoff tag, on the winner screen and on a history card.
    readonly property color playoffTagBorder: "#FFFF8A65"
    readonly property color furtherPlaceText: "#8AFFFFFF"
    // The podium: first, second and third place.
    readonly property var podiumRank: ["#FFFFD700", "#FFB0BEC5", "#FFBF8970"]
    readonly property var podiumColumn: ["#D9FFD700", "#D9B0BEC5", "#D9BF8970"]
    // Confetti shot from the corners and from the centre.
    readonly property var confettiCorners: ["#FFFFEB3B", "#FFFFFFFF", "#FFB2FF59", "#FFFF9800", "#FFE91E63",
                                            "#FF00BCD4"]
    readonly property var confettiCentre: ["#FFFFEB3B", "#FFFFFFFF", "#FF69F0AE", "#FFFF9800", "#FFFFC107"]

    // ---- Statistics -------------------------------------------------------
    // One game behind a statistics trend line: faint, so that thousands make a cloud, not a block.
    readonly property color trendGame: "#33388E3C"

    // ---- History, statistics, setup and about screens ---------------------

    // Secondary text that may fade further: grey at 38 %.
    readonly property color textFaint: "#61000000"
    // Text at 38 % on a dark or coloured fill.
    readonly property color onColorFaint: "#61FFFFFF"
    // Exit buttons and delete actions on the light screens.
    readonly property color danger: "#FFE53935"
    // Behind the cards of the history and statistics screens.
    readonly property color pageBackground: "#FFF0F7F1"
    readonly property color cardOutline: "#1F000000"
    readonly property color chevronSoft: "#FF66BB6A"

    // What a stored game's value means (a score, or one shot's points), as the
    // history colours it: HistoryFormat gives the tone.
    function recordToneColor(tone: int): color {
        switch (tone) {
        case Tone.Good: return theme.scoreGood;
        case Tone.Warning: return theme.shotWarning;
        case Tone.Bad: return theme.scoreBad;
        default: return theme.scoreNeutral;
        }
    }
    // A player's place in a stored game: three trophies, then everyone else.
    function recordRankColor(place: int): color {
        switch (place) {
        case 0: return theme.recordRankGold;
        case 1: return theme.recordRankSilver;
        case 2: return theme.recordRankBronze;
        default: return theme.recordRankOther;
        }
    }
    readonly property color recordRankGold: "#FFFFB300"
    readonly property color recordRankSilver: "#FF78909C"
    readonly property color recordRankBronze: "#FFBF8970"
    readonly property color recordRankOther: "#42000000"

    // History: the header.
    readonly property color historyHeaderCircle: "#14FFFFFF"
    readonly property color historyHeaderCircleFaint: "#0FFFFFFF"
    // A translucent tile or pill on a coloured fill.
    readonly property color tileOnColor: "#33FFFFFF"
    readonly property color newGameButton: "#19FFFFFF"
    readonly property color newGameButtonBorder: "#3CFFFFFF"
    readonly property color historyEmptyIcon: "#FFA5D6A7"
    readonly property color historyEmptyText: "#FF81C784"
    // History: a game card.
    readonly property color cardBorder: "#FFC8E6C9"
    readonly property color cardShadow: "#144CAF50"
    // The border of a game, card or shot decided in a playoff.
    readonly property color playoffBorder: "#FFFFAB91"
    readonly property color cardShadowPlayoff: "#14FF5722"
    readonly property color trophyStart: "#FFFFCA28"
    readonly property color trophyEnd: "#FFFFB300"
    readonly property color trophyGlow: "#59FFC107"
    readonly property color cardDeleteIcon: "#FFBDBDBD"
    readonly property color metaBadgeIcon: "#FF43A047"
    readonly property color playerRowPressed: "#1F388E3C"
    readonly property color playerRowHover: "#0F388E3C"
    // History: what marks a playoff (the card's tag, a shot's number and tag).
    readonly property color recordPlayoffFill: "#FFFBE9E7"
    readonly property color recordPlayoffMark: "#FFF4511E"
    // History: a player's sheet.
    readonly property color sheetBackground: "#FFF5F9F5"
    readonly property color sheetHandle: "#FFBDBDBD"
    readonly property color scoreChipBad: "#FFFFCDD2"
    readonly property color scoreChipBadBorder: "#FFE57373"
    readonly property color scoreChipGood: "#FFC8E6C9"
    readonly property color scoreChipGoodBorder: "#FF66BB6A"
    readonly property color shotRowTint: "#0A4CAF50"
    readonly property color shotRowTintPlayoff: "#0CFF5722"
    readonly property color shotLabel: "#DD000000"

    // Statistics.
    readonly property color statsFirstPlace: "#FFFFD600"
    readonly property color statsBarTrack: "#FFEEEEEE"
    readonly property color trendZeroLine: "#33000000"

    // Setup.
    readonly property color addPlayerButton: "#FF1E88E5"
    readonly property color stepperFill: "#FFF1F8E9"
    readonly property color headingLine: "#FFBDBDBD"
    readonly property color fieldLabel: "#FF757575"
    readonly property color pictureBackdrop: "#FF1B2A1C"
    // The picture darkens towards its caption.
    readonly property color pictureVeil: "#8C000000"
    readonly property color pictureMissing: "#FFE0E0E0"
    readonly property color pictureMissingIcon: "#FF9E9E9E"
    readonly property color instructionsPanel: "#FFF7F9F7"
    readonly property color instructionsPanelBorder: "#FFE8EDE8"
    // The three steps of setting up the simulator.
    readonly property color stepPractice: "#FF388E3C"
    readonly property color stepPlayers: "#FF1E88E5"
    readonly property color stepDistances: "#FFF57C00"
    readonly property color rulesDisc: "#FFFFF8E1"
    readonly property color rulesAccent: "#FFFF8F00"
    readonly property color localRuleDisc: "#FFEFEBE9"
    readonly property color localRuleAccent: "#FF6D4C41"

    // About: a very dark green page with faint circles, glowing boxes on it.
    readonly property color aboutBackground: "#FF0D1F0E"
    readonly property color aboutCircleGreen: "#0F4CAF50"
    readonly property color aboutCircleMint: "#0A69F0AE"
    readonly property color aboutCircleAmber: "#0AFFC107"
    readonly property color monogramGlow: "#2669F0AE"
    readonly property color monogramGlowEdge: "#0069F0AE"
    readonly property color monogramShadow: "#594CAF50"
    readonly property color monogramStart: "#FF43A047"
    readonly property color monogramEnd: "#FF1B5E20"
    readonly property color monogramBorder: "#4D69F0AE"
    readonly property color rolePill: "#1A69F0AE"
    readonly property color rolePillBorder: "#4069F0AE"
    readonly property color productCardStart: "#FF1C3320"
    readonly property color productCardEnd: "#FF142718"
    readonly property color productCardBorder: "#12FFFFFF"
    readonly property color productCardShadow: "#4D000000"
    readonly property color versionPill: "#1FFFC107"
    readonly property color versionPillBorder: "#4DFFC107"
    readonly property color versionText: "#FFFFD54F"
    readonly property color contactAccent: "#FF42A5F5"
    readonly property color contactTile: "#0AFFFFFF"
    readonly property color contactTileBorder: "#0FFFFFFF"
    readonly property color chevronFaint: "#4DFFFFFF"
    readonly property color donationStart: "#FF003087"
    readonly property color donationEnd: "#FF009CDE"
    readonly property color donationGlow: "#50009CDE"
    readonly property color separatorLine: "#1FFFFFFF"
    readonly property color separatorIcon: "#3DFFFFFF"
    readonly property color exitRow: "#B4B71C1C"
    readonly property color exitRowBorder: "#64F44336"
    readonly property color exitRowGlow: "#3CF44336"

    // ---- Notices and the shared result picture ----------------------------

    // A short notice at the bottom of a screen.
    readonly property color toast: "#F2263238"
    readonly property color toastAction: "#FF69F0AE"
    // The result picture's own roles: its date line, its ranking rows and the
    // text on a rank medal.
    readonly property color sharePictureMuted: "#99FFFFFF"
    readonly property color sharePictureRow: "#14FFFFFF"
    readonly property color sharePictureRankText: "#FF1B1B1B"
    // The result picture is drawn in C++ from these, by name: the winner
    // screen's look on a fixed page.
    readonly property var sharePicture: ({
        backgroundTop: theme.winnerBackgroundTop,
        backgroundMiddle: theme.winnerBackgroundMiddle,
        backgroundBottom: theme.winnerBackgroundBottom,
        glow: theme.winnerGlowCentre,
        muted: theme.sharePictureMuted,
        trophy: theme.firstPlace,
        badgeStart: theme.winnerCrownStart,
        badgeEnd: theme.winnerCrownEnd,
        badgeText: theme.winnerCrownText,
        name: theme.onColor,
        score: theme.accentOnDark,
        scoreFill: theme.scoreChipOnDark,
        scoreBorder: theme.winnerScoreChipBorder,
        playoffFill: theme.playoffMark,
        playoffBorder: theme.playoffTagBorder,
        divider: theme.lineOnDark,
        row: theme.sharePictureRow,
        gold: theme.podiumRank[0],
        silver: theme.podiumRank[1],
        bronze: theme.podiumRank[2],
        rankText: theme.sharePictureRankText
    })
}
