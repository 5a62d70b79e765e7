/*
 * Builds a small main scene with the loading screen, music, sound effects, version label and debug
 * panel, then uses them as a player or another scene would. Launch restarts the app and loads that
 * scene, and the tests reach the services through their static instances. Timing matters
 * throughout: many checks fall on either side of a fade or an animation, so the run lengths and
 * the delays they test belong together.
 */
#include "content/scenes/ShellServices.h"

#include "content/screens/DebugPanel.h"
#include "content/sounds/Sounds.h"
#include "framework/UIAnim.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scenes.h"
#include "platform/vehicle/CarAudio.h"
#include "shell/DebugMode.h"
#include "shell/MusicManager.h"
#include "shell/SceneHelper.h"
#include "shell/SoundManager.h"
#include "shell/UILoading.h"
#include "shell/VersionInfo.h"
#include "support/AdSupport.h"
#include "support/AppTest.h"

namespace sky {
namespace {

class ShellServicesTest : public AppTest {
 protected:
  ShellServicesTest() { Launch(); }

  // With a toggle the music gets no volume slider, so the two kinds of control are tried
  // separately.
  void Launch(bool musicHasToggle = false) {
    Relaunch();
    RegisterSounds();
    AddAdLayer(false);  // the loading screen asks it to take the MREC away
    Scenes::Register("Level", [](GameObject&) {});
    // Captures by copy, because a test may load Main again after Launch has returned and its
    // parameter is gone.
    Scenes::Register("Main", [=, this](GameObject& root) {
      // The names bind to references, so the widgets below are attached to the managers in the
      // scene, not to copies.
      const auto [music, sound] = BuildShellServices(root);
      Widget& canvas = ScreenCanvas(root, "Root");
      canvas.Add<UIAnimManager>();
      version = BuildVersionLabel(canvas);
      sound.soundSlider = SliderBar(canvas, "soundSlider");
      music.musicToogle = Switch(canvas, "musicToogle");
      if (!musicHasToggle) music.volumeSlider = SliderBar(canvas, "volumeSlider");
    });
    Scenes::Load("Main");
    RunFor(2);
  }

  static AudioSource& Music() { return *MusicManager::instance->audioSource; }
  static UILoading& Loading() { return *UILoading::instance; }
  // Counts the sources playing anywhere below the sound manager, pooled and temporary alike.
  static long SoundingEffects() {
    return std::ranges::count_if(SoundManager::instance->GetObject().GetAllInChildren<AudioSource>(),
                                 &AudioSource::IsPlaying);
  }

  Ref<VersionInfo> version;
};

TEST_F(ShellServicesTest, TheLoadingBarFillsThenCallsBackAndLeaves) {
  bool isDone = false;
  UILoading::Show([&] { isDone = true; }, 3);
  RunFor(1.3f);
  // The bar is already full at 1.3 seconds, yet the callback waits for the 3 seconds that were
  // asked for.
  EXPECT_EQ(Loading().imageFill->FillAmount(), 1);
  EXPECT_THAT(Loading().status->GetText(), testing::HasSubstr(" "));
  EXPECT_FALSE(isDone);
  RunFor(2);
  EXPECT_TRUE(isDone);
  UILoading::Hide();
  EXPECT_EQ(Loading().anim->Status(), UIAnimStatus::IsHiding);
}

TEST_F(ShellServicesTest, AShowAlwaysRunsItsCallbackWhateverTheScreenIsDoing) {
  // At least two entries are needed for each Show to be able to change the picture.
  Loading().sprites.resize(2);
  int done = 0;
  const auto showAndWait = [&] {
    const SpritePtr before = Loading().imageBackground->GetSprite();
    UILoading::Show([&] { ++done; });
    EXPECT_NE(Loading().imageBackground->GetSprite(), before);
    RunFor(1.4f);
    // After the Hide, this also proves that a new Show overrides a departure already under way.
    EXPECT_TRUE(Loading().GetObject().IsActive());
  };
  UILoading::Show();
  showAndWait();  // while it comes in
  showAndWait();  // while it is up
  UILoading::Hide();
  showAndWait();  // while it leaves
  EXPECT_EQ(done, 3);
}

TEST_F(ShellServicesTest, ShowsOnTheWayInRunEveryCallbackInTurn) {
  std::vector<std::string> done;
  UILoading::Show([&] { done.push_back("scene"); }, 3);
  ASSERT_EQ(Loading().anim->Status(), UIAnimStatus::IsShowing);
  UILoading::Show([&] { done.push_back("level"); });
  RunFor(0.9f);
  EXPECT_TRUE(done.empty());
  // Both callbacks have run by 1.5 seconds, so the 3 seconds of the first call no longer hold once
  // the second arrives. They run in the order of the calls.
  RunFor(0.6f);
  EXPECT_THAT(done, testing::ElementsAre("scene", "level"));
}

TEST_F(ShellServicesTest, AScreenWithoutPicturesShowsAndAnEarlyHideTakesItAway) {
  Loading().sprites.clear();
  UILoading::Show();
  UILoading::Hide();
  RunFor(0.4f);
  // A Hide during the entrance does not cut it short: the screen first arrives fully, then leaves.
  EXPECT_EQ(Loading().anim->Status(), UIAnimStatus::IsShow);
  RunFor(0.4f);
  EXPECT_EQ(Loading().anim->Status(), UIAnimStatus::IsHide);
}

TEST_F(ShellServicesTest, TheSceneLoaderActivatesTheLevelOrSaysThatItCouldNot) {
  std::vector<bool> answers;
  for (const char* name : {"Nowhere", "Main", "Level"}) {
    // Checked before each load, so it also shows that the failed load and the reload of Main both
    // leave Main active.
    EXPECT_EQ(Scenes::Active().Name(), "Main");
    SceneHelper::LoadScene(name, [&](bool isLoaded) { answers.push_back(isLoaded); });
    RunFor(1);
  }
  EXPECT_THAT(answers, testing::ElementsAre(false, true, true));
  EXPECT_EQ(Scenes::Active().Name(), "Level");
  EXPECT_TRUE(*SceneHelper::isLoaded);

  SceneHelper::Unload(1);
  RunFor(1);
  EXPECT_EQ(Scenes::Count(), 1);
  EXPECT_FALSE(*SceneHelper::isLoaded);
}

TEST_F(ShellServicesTest, MusicGoesOnOrChangesOverAndAlwaysReachesItsVolume) {
  // With game time stopped, the fades below can advance only on unscaled time.
  Time::SetScale(0);
  MusicManager::Play("MainMenuMusic", 0.25f);
  // Asking for the track that is already playing must not restart it; it has been running since
  // the launch.
  EXPECT_GT(Music().PlayTime(), 1.9f);

  MusicManager::Play("GamePlayMusic", 0.25f);
  RunFor(0.5f);
  EXPECT_EQ(Music().clip->name, "MainMenuMusic");
  RunFor(0.1f);
  EXPECT_EQ(Music().clip->name, "GamePlayMusic");
  EXPECT_LT(Music().PlayTime(), 0.1f);
  // Asking again in mid-fade must not leave the volume stuck partway; it still has to reach 0.75.
  MusicManager::Play("GamePlayMusic", 0.25f);  // in the middle of its fade
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);

  // A number in place of a name moves to that position in the current track: from 10, one second
  // later it stands near 11.
  MusicManager::Play(10, 0.25f);
  RunFor(1);
  EXPECT_NEAR(Music().PlayTime(), 11, 0.02);
  EXPECT_FLOAT_EQ(Music().volume, 0.75f);
}

TEST_F(ShellServicesTest, VolumesAreKeptAndTheToggleSilencesThePlayingTrack) {
  MusicManager::instance->volumeSlider->SetValue(0.3f);
  SoundManager::instance->soundSlider->SetValue(0.6f);
  // The new launch must take both volumes from storage. It has no music slider, so 0.3 is read
  // from the source itself.
  Launch(true);
  EXPECT_FLOAT_EQ(Music().volume, 0.3f);
  EXPECT_EQ(SoundManager::instance->soundSlider->Value(), 0.6f);
  EXPECT_EQ(*CarAudio::volume, 0.6f);

  MusicManager::instance->musicToogle->SetIsOn(false);
  EXPECT_FALSE(MusicManager::IsPlaying());
  MusicManager::instance->musicToogle->SetIsOn(true);
  EXPECT_TRUE(MusicManager::IsPlaying());
  // Switching back on sets the standard 0.75, not the 0.3 in use before.
  EXPECT_EQ(Music().volume, 0.75f);
}

TEST_F(ShellServicesTest, EffectsOverflowThePoolIntoTemporarySources) {
  const GameObject& pool = SoundManager::instance->GetObject();
  // Twelve at once is two more than the pool's ten. The extra two get temporary objects, which are
  // gone a second later.
  for (int i = 0; i < 12; ++i) SoundManager::Play("Alert");
  EXPECT_EQ(SoundingEffects(), 12);
  EXPECT_TRUE(pool.Find("TempAudio - Alert"));
  RunFor(1);
  EXPECT_EQ(pool.Children().size(), 10);

  SoundManager::Play("Nothing");
  EXPECT_EQ(Logged("[SoundManager]  There is no sound file with the name [Nothing]"), 1);
  SoundManager::Pause();
  RunFor(1);
  // An effect requested while paused stays silent.
  SoundManager::Play("Alert");
  EXPECT_EQ(SoundingEffects(), 0);
  SoundManager::UnPause();
  EXPECT_EQ(SoundManager::Volume(), 1);
}

TEST_F(ShellServicesTest, TheTenthTapOnTheVersionSwitchesDebugModeOnForGood) {
  EXPECT_EQ(version->version->GetText(), "VERSION " + facts.version + " [0]");
  // The checks come before each tap, so they still find debug mode off after nine; only the tenth
  // may switch it on.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(DebugMode::IsOn());
    EXPECT_FALSE(Scenes::FindObject("showHideToggle"));
    version->button->onClick.Raise();
  }
  // A restart shows that the mode is stored and that the panel is built from it at launch.
  Launch();
  EXPECT_TRUE(DebugMode::IsOn());
  EXPECT_FALSE(Scenes::FindObject("Nitro99"));
  Scenes::FindObject("showHideToggle")->Require<Toggle>().SetIsOn(true);
  EXPECT_TRUE(Scenes::FindObject("Nitro99"));
  DebugMode::instance->slowMotionToggle->SetIsOn(true);
  EXPECT_EQ(Time::Scale(), 0.5f);
}

}  // namespace
}  // namespace sky
