#pragma once

class AbstractBaseCtr;

// The end of the tutorial: the scene stops locking its controls, the player gets full stamina
// and the finish date (written before anything is shown, so an app stop from here on leaves a
// finished tutorial), a farewell talk and four notices, the second of which grants the end bonus,
// and the fourth fades straight into a fresh main menu, without the loading scene.
class TutorialFinish {
public:
    static constexpr const char* TALK = "6-1";
    static constexpr float TALK_DELAY = 1.0f;
    static constexpr float FADE_SECONDS = 1.0f;

    static void Start(AbstractBaseCtr& parent);

    static void ShowTutorialFinishDialog1(AbstractBaseCtr& parent);
    static void ShowTutorialFinishDialog2(AbstractBaseCtr& parent);
    static void ShowTutorialFinishDialog3(AbstractBaseCtr& parent);
    static void ShowTutorialFinishDialog4(AbstractBaseCtr& parent);
};
