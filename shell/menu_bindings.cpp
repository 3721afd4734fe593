// Which handler each button, control, timer and menu item of the main window runs.
#include "platform/ui/error_box.h"
#include "shell/form1.h"

void TForm1::bindHandlers() {
    PlayButton->OnClick = handler(this, &TForm1::PlayPauseButtonClick);
    PauseButton->OnClick = handler(this, &TForm1::PlayPauseButtonClick);
    StopButton->OnClick = handler(this, &TForm1::StopButtonClick);
    EjectButton->OnClick = handler(this, &TForm1::EjectButtonClick);
    RewButton->OnClick = handler(this, &TForm1::RewButtonClick);
    FfwdButton->OnClick = handler(this, &TForm1::FfwdButtonClick);
    PrTrackButton->OnClick = handler(this, &TForm1::PrTrackButtonClick);
    NxtTrackButton->OnClick = handler(this, &TForm1::NxtTrackButtonClick);
    ComboBox1->OnChange = handler(this, &TForm1::ComboBox1Change);
    ProgressBar1->OnMouseDown = [this](int x) { guarded([&] { seek(x); }); };
    Time->OnClick = handler(this, &TForm1::TimeClick);
    Shape1->OnMouseDown = handler(this, &TForm1::Shape1MouseDown);

    connect(Timer1, &QTimer::timeout, this, handler(this, &TForm1::Timer1Timer));
    ModeBtn->OnClick = handler(this, &TForm1::ModeBtnClick);
    connect(Timer2, &QTimer::timeout, this, handler(this, &TForm1::Timer2Timer));
    connect(Timer3, &QTimer::timeout, this, handler(this, &TForm1::Timer3Timer));

    TrackBar1->OnChange = handler(this, &TForm1::TrackBar1Change);

    bindMenuItem("Options", handler(this, &TForm1::OptionsClick));
    bindMenuItem("Selectskin1", handler(this, &TForm1::SelectSkinClick));
    bindMenuItem("SelectColor", handler(this, &TForm1::SelectColorClick));
    bindMenuItem("RemoveSkin", handler(this, &TForm1::RemoveSkinClick));
    bindMenuItem("About", handler(this, &TForm1::AboutClick));
    bindMenuItem("Minimize", handler(this, &TForm1::MinimizeClick));
    bindMenuItem("Play", handler(this, &TForm1::PlayPauseButtonClick));
    bindMenuItem("Pause", handler(this, &TForm1::PlayPauseButtonClick));
    bindMenuItem("Stop", handler(this, &TForm1::StopButtonClick));
    bindMenuItem("Eject", handler(this, &TForm1::EjectButtonClick));
    bindMenuItem("Rew", handler(this, &TForm1::RewButtonClick));
    bindMenuItem("FFws", handler(this, &TForm1::FfwdButtonClick));
    bindMenuItem("PrTrack", handler(this, &TForm1::PrTrackButtonClick));
    bindMenuItem("nxttrack", handler(this, &TForm1::NxtTrackButtonClick));
}
