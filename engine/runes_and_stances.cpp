/*
 * Holds three constant catalogues, each with one row per sign in sign order: the sign's rune, its
 * planet with that planet's rune, and its posture. The getters hand out references to these rows
 * by SignOrder. Each planet rune is defined once and copied into the planet table; InColor makes a
 * recoloured copy where a planet changes a rune's colour. All the data is constexpr at namespace
 * scope, so the references, and the pointers a Reading keeps to them, stay valid for the whole
 * run, and nothing here changes once the program starts.
 */
#include "engine/runes_and_stances.h"

#include <array>

namespace tolvenar {
namespace {

// What each sign's own rune stands for.
constexpr std::string_view kFehuAbout =
    "Fehu is the rune of cattle, which in the old days were the livelihood of the tribe and the "
    "measure of its wealth. It stands for material gain and for new chances to improve your "
    "finances. Remember that wealth grows when it is shared freely, so give generously and you "
    "will receive more in return. This is a good time to buy and sell, to trade and to invest with "
    "care. Fehu also sharpens your intuition and helps you focus on the things that truly matter "
    "to you. It is a strong omen of fertility, whether of the body, of the mind or of a new "
    "undertaking, and it should not be taken lightly.";
// Row 1 of kSignRunes, Taurus. Like every text in this file, it is a view of a string literal, so
// it never dangles.
constexpr std::string_view kUruzAbout =
    "Uruz is the rune of the aurochs, the wild bison that once roamed the forests of northern "
    "Europe. It stands for strength, courage and the skill of the hunter. People touched by this "
    "rune have an energetic and bold personality and face challenges head-on. Uruz is also a rune "
    "of healing, of the body as well as the mind, and it brings inner strength, harmony and peace. "
    "It favors new business and new beginnings, so this is a good time to start something you have "
    "long wished to do.";
// Row 2, Gemini, whose planet rune is Ansuz in its plain colour, under Mercury.
constexpr std::string_view kEhwazAbout =
    "Ehwaz is the horse rune. It speaks of change, of relocation and of a journey, whether a move "
    "to a new home or a trip to a faraway place. It may also bring restlessness. Take care not to "
    "rush: this rune warns against hasty and wrong decisions.";
// Row 3, Cancer, whose planet rune is Isa, under The Moon.
constexpr std::string_view kAlgizAbout =
    "Algiz is the rune of defense and protection from evil. It guards you like a shield, and while "
    "it is with you there is no harm to fear. The goals you are working toward now will be "
    "reached, and you will be able to enjoy what you have achieved. Algiz is a rune of good "
    "influences that keep you safe.";
// Row 4, Leo. Leo's posture takes Jera's drawings, "jera_m.jpg" and "jera_h.jpg", not Wunjo's.
constexpr std::string_view kWunjoAbout =
    "Wunjo is known as the wish card and the happiness rune. It brings good news, harmony and "
    "luck, and it strengthens the bonds within your family. Expect joy and laughter in the days "
    "ahead. When Wunjo appears, your wishes are about to be fulfilled, so keep your hopes high and "
    "share your happiness with those around you.";
// Row 5, Virgo, whose hand posture is the long kVirgoHand text.
constexpr std::string_view kBerkanoAbout =
    "Berkano is the birch rune. It stands for growth in relationships, in the family and in "
    "fertility, and it asks for patience. It marks new beginnings and purification. Berkano is a "
    "female rune of nurturing, whether the care of a child or of a new business that needs time to "
    "grow.";
// Row 6, Libra. Under Venus it shares the recoloured Ansuz with Taurus.
constexpr std::string_view kTiwazAbout =
    "Tiwaz is the rune of the warrior. It speaks of a battle against evil that you will have the "
    "strength to win. It may point to a strong man in your life or to the help that such a man "
    "will give you. Tiwaz calls on you to fight for change for the good of society as a whole. It "
    "also promises material achievement and fertility.";
// Row 7, Scorpio. Eihwaz is also the posture Scorpio shares with Gemini through kEihwazStance.
constexpr std::string_view kEihwazAbout =
    "Eihwaz is the rune of the yew, the wood from which runes were carved and bows were made. It "
    "is a positive omen that tells you to go ahead with your plans. Trust your intuition, for it "
    "will lead you to the right decisions. Eihwaz teaches that there is no need to fear death, "
    "which is only a change of form. It is a rune of deep transformation.";
// Row 8, Sagittarius; its posture pictures are keyed "raido", not "raidho".
constexpr std::string_view kRaidhoAbout =
    "Raidho is the wheel of life, turning through the cycles that every life passes through. It is "
    "the rune of travel, and it points to both material and spiritual goals. You may find a "
    "growing interest in spiritual matters and in the meaning behind events. Raidho can foretell a "
    "journey that ends in a reunion with someone dear to you. It may also signal a change of "
    "direction in your life or a change of profession that moves you forward.";
// Row 9, Capricorn, which shares its planet rune Perthro with Aquarius.
constexpr std::string_view kNauthizAbout =
    "Nauthiz is the need rune. It is a negative omen that warns of trouble to come. You may get "
    "what you want but not what you need. Expect friction in your relationships and be patient "
    "with others. This rune also teaches that mental obstacles can be overcome with effort and "
    "resolve.";
// Row 10, Aquarius, whose planet row names two planets, "Uranus and Saturn", with Perthro as the
// rune.
constexpr std::string_view kHagalazAbout =
    "Hagalaz is the hail rune. Like a sudden storm of hail, it brings the destruction of order and "
    "events that lie beyond your control. Yet out of this disruption comes personal "
    "transformation. Your goals may be delayed slightly, but they are not lost. The influence of "
    "Hagalaz is negative at first and becomes positive in time; how soon the change comes depends "
    "on the balance you keep in your life. Accept what you cannot change and grow through it.";
// Row 11, Pisces, the last row; its planet rune Mannaz is shared with Sagittarius.
constexpr std::string_view kGeboAbout =
    "Gebo is the rune of exchange. It brings happiness and strong bonds between people, whether "
    "friends, partners or family. What you give freely will be returned to you threefold, so be "
    "generous with your gifts and your time. Gebo is a good omen for new relationships, in love as "
    "well as in business. It also brings relief from the problems that have troubled you for some "
    "time and a period of healing for both body and mind.";

// What each planet rune stands for, the same under every sign that has the rune.
constexpr std::string_view kThurisazAbout =
    "Thurisaz is the rune of the troll, also known as the thorn rune. It stands for the extremes "
    "between life and death and for the balance that lies between them. Its meaning has long been "
    "disputed: to some it brings protection, to others obstacles. When it appears, hardship may "
    "lie ahead, but you will overcome it with courage and inner strength. Thurisaz protects you "
    "from your enemies and guards you against those who wish you harm. Decisions must be made now, "
    "and you should take them in a positive spirit. Face them calmly and do not let fear guide "
    "you. This rune gives you more willpower and helps you focus on what you need to do to reach "
    "your goals.";
constexpr std::string_view kAnsuzAbout =
    "Ansuz is the rune of a god or deity, and it is often called the God rune. It stands for "
    "divine and spiritual communication, for messages that reach you from beyond. It strengthens "
    "your intuition and brings justice and awareness into your life. Ansuz tells you that wisdom "
    "is on its way from a higher authority, perhaps a teacher or mentor who will guide you. Listen "
    "carefully to the advice you receive.";
constexpr std::string_view kIsaAbout =
    "Isa is the ice rune. Like a frozen lake, it tells you that no change is coming for now. It "
    "may bring stagnation and boredom, and you may lose interest in the things around you. Yet "
    "better times will come for those who go on and do not give up. Isa also makes you aware of "
    "dangers that lie hidden beneath the surface, just as thin ice hides the cold water below. "
    "Concentrate on your goal and move forward with care, one step at a time.";
constexpr std::string_view kJeraAbout =
    "Jera is the rune of the harvest, when you reap what you have sown. It brings the fruits of "
    "your hard work. Change comes gradually under this rune, and time is the key, so be patient. "
    "Jera is a rune of fertility and may announce a new life. It marks the end of a full cycle and "
    "the reward that comes with it.";
constexpr std::string_view kMannazAbout =
    "Mannaz is the rune of man, both as a person and as a race. It reminds you that people depend "
    "on one another. It invites you to explore yourself and others. Cooperation comes easily now, "
    "and social experiences will enrich you. Mannaz asks you to give yourself to society and to "
    "the people around you.";
constexpr std::string_view kPerthroAbout =
    "Perthro brings a sudden dash of luck. You may find something or someone you thought was lost, "
    "or receive a gain you did not expect. Gain also comes from venturing into the unknown, so do "
    "not be afraid to take a chance. This rune reminds you that you make your own destiny. It "
    "stands for birth and for a growing awareness of occult powers within you and around you.";

// Each planet rune once, in its own colour; pictures are entries of the planet-stone list, whose
// entry 2 ("blank.jpg") no sign uses.
// clang-format off
constexpr RuneProfile kThurisaz = {"Thurisaz", "Protection, Action, Destruction, Willpower",               "Thuith, Thorn, Thurs",     kThurisazAbout, "Bright Red",              "Thor",               {"thurisaz.jpg"}};
// Taken by four planet rows. Gemini and Virgo, under Mercury, use it as it is; Taurus and Libra,
// under Venus, take it through InColor with "Dark Blue,Light Red".
constexpr RuneProfile kAnsuz    = {"Ansuz",    "Rebirth, Knowledge, Communication, Justice",               "Os, Ass, Ansur",           kAnsuzAbout,    "Dark Blue",               "Odin,Freya,Dwarves", {"ansuz.jpg"}};
// Only Cancer's planet row, The Moon, uses Isa.
constexpr RuneProfile kIsa      = {"Isa",      "Constraint, Massive Force, Gradual Integration, Delay",    "Icz, Iss, Is",             kIsaAbout,      "Black",                   "Rime Thurses",       {"isa.jpg"}};
// Only Leo's planet row, The Sun, uses Jera.
constexpr RuneProfile kJera     = {"Jera",     "Cycles, Right Action, Completion, Fertility, Natural Law", "Gaar, Ar, Ger, Jara",      kJeraAbout,     "Light Blue,White,Silver", "Freyr,Sol",          {"jera.jpg"}};
// Used by Sagittarius (Jupiter) and Pisces (Neptune and Jupiter); each of the two rows holds its
// own copy.
constexpr RuneProfile kMannaz   = {"Mannaz",   "Godhood, Humanity, Ancestors",                             "Manna, Madr, Mann, Madur", kMannazAbout,   "Deep Red",                "Heimdall,Odin",      {"mannaz.jpg"}};
// Used by Capricorn (Saturn) and Aquarius (Uranus and Saturn), each row holding its own copy.
constexpr RuneProfile kPerthro  = {"Perthro",  "Birth, Wisdom, Kinship, Manifestation, Chance, Luck",      "Pertra, Peordh",           kPerthroAbout,  "Black",                   "Nornir",             {"perthro.jpg"}};
// clang-format on

// The rune as a sign shows it when its planet gives the rune another colour.
constexpr RuneProfile InColor(RuneProfile rune, std::string_view color) {
    // The parameter is a copy, so only the returned value changes, and kAnsuz keeps "Dark Blue"
    // for the Mercury rows. Because the function is constexpr, the planet table that calls it can
    // still be built at compile time.
    rune.Color = color;
    return rune;
}

// Posture instructions too long to sit in the stance table.
constexpr std::string_view kAriesBody =
    "Stand upright with your feet close together. Point both arms upward at an angle of 30 "
    "degrees, the left arm slightly higher than the right, with both palms facing forward.";
// Aries's hand text; unlike the rest of the file, it uses typographic quotes rather than straight
// ones.
constexpr std::string_view kAriesHand =
    "Hold your left arm straight up. Let your thumb and ring finger form the letters “FE” and "
    "point the other fingers upward.";
// Taurus's hand text; the Taurus body text stays inline in its row.
constexpr std::string_view kTaurusHand =
    "There are two ways to form this rune. Shape your fingers into a U with the open end pointing "
    "down and hold your hand a few inches from your eyes. Or let your thumb and index finger form "
    "the letters “UR” pointing downward, with the other fingers along the index finger.";
// Virgo's hand text, used by the "To Descend" row with the berkano pictures.
constexpr std::string_view kVirgoHand =
    "Raise both arms above your head. Form a circle with the thumb and index finger of your right "
    "hand, and keep the other fingers stretched out along the index finger. Then touch the lower "
    "knuckle of your right thumb with the tip of your left index finger, and let your left thumb "
    "touch the end of your right hand.";
// Sagittarius's hand text, used by the "Ceremonial" row.
constexpr std::string_view kSagittariusHand =
    "Hold your left arm upright. Let the tips of your left index finger and thumb touch each "
    "other, and point the other three fingers downward.";

// Gemini and Scorpio share the Eihwaz posture, pictures included.
constexpr StanceProfile kEihwazStance = {
    "Cosmic Union",
    "Stretch both arms out to your sides, with the left arm pointing upward and the right arm "
    "pointing downward.",
    "Let the finger of your left hand point upward and the thumb be at right angles to the palm.",
    {"eihwaz_m.jpg"},
    {"eihwaz_h.jpg"}};

// One row per sign, Aries to Pisces; pictures are entries of the stone list.
// clang-format off
constexpr std::array<RuneProfile, kSignCount> kSignRunes = {{
    {"Fehu",    "Wealth, Mobility, Fulfillment, Intuition",                                          "Faihu, Foeh, Fe",                      kFehuAbout,    "Light Red",  "Aesir",             {"fehu.jpg"}},
    {"Uruz",    "Beginnings, Spirituality, Opportunity, Harmony",                                    "Uraz, Uros, Ur",                       kUruzAbout,    "Dark Green", "Vanir",             {"uruz.jpg"}},
    {"Ehwaz",   "Duality, Movement, Partnership, Interaction, Harmony",                              "Eys, Ehol, Ior, Eoh, Eykur, Eh, Eol",  kEhwazAbout,   "White",      "Freya,Freyr,Aclis", {"ehwaz.jpg"}},
    {"Algiz",   "Spirit, Protection, Sanctuary, Refuge, Power, Divinity",                            "Algis, Elhaz, Eolh, Elgr",             kAlgizAbout,   "Gold",       "Valkyrjur",         {"algiz.jpg"}},
    {"Wunjo",   "Joy, Pleasure, Hope, Fellowship",                                                   "Uuinne, Vend, Wynn, Vin",              kWunjoAbout,   "Yellow",     "Freyr,Elves",       {"wunjo.jpg"}},
    {"Berkano", "Nurturing, Rebirth, Growth, Transition, Spirit, Concealment, Protection, Ancestry", "Berkana, Bercna, Bjarkan, Beroc",      kBerkanoAbout, "Dark Green", "Frigg,Nerthus,Hel", {"berkano.jpg"}},
    {"Tiwaz",   "Justice, Order, Victory, Support, Self-sacrifice, Faith, Loyalty",                  "Tys, Tyr, Tir, Tiw, Ty",               kTiwazAbout,   "Bright Red", "Tyr,Mani",          {"tiwaz.jpg"}},
    {"Eihwaz",  "Communication, Death, Regeneration, Knowledge, Dreaming",                           "Ezck, Yr, Eo",                         kEihwazAbout,  "Dark Blue",  "Idhunna,Ullr",      {"eihwaz.jpg"}},
    {"Raidho",  "Rhythm, Movement, Travel, Spiritual",                                               "Raidha, Rad, Raid",                    kRaidhoAbout,  "Bright Red", "Forseti",           {"raidho.jpg"}},
    {"Nauthiz", "Need, Help, Resistance, Love",                                                      "Noicz, Naud, Naudr, Nied",             kNauthizAbout, "Black",      "Nornir,Etins",      {"nauthiz.jpg"}},
    {"Hagalaz", "Transformation, Change, Evolution, Protection",                                     "Haal, Hagall, Hagl",                   kHagalazAbout, "Light Blue", "Ymir",              {"hagalaz.jpg"}},
    {"Gebo",    "Gift, Exchange, Interaction, Balance",                                              "Geuua, Gipt, Giof, Geofu, Gjof",       kGeboAbout,    "Deep Blue",  "Odin,Freya",        {"gebo.jpg"}},
}};

// One row per sign: its planet and that planet's rune. Ansuz's colour follows the planet:
// under Venus it is "Dark Blue,Light Red".
constexpr std::array<PlanetRune, kSignCount> kPlanetRunes = {{
    {"Mars",                kThurisaz},
    {"Venus",               InColor(kAnsuz, "Dark Blue,Light Red")},
    {"Mercury",             kAnsuz},
    {"The Moon",            kIsa},
    {"The Sun",             kJera},
    {"Mercury",             kAnsuz},
    {"Venus",               InColor(kAnsuz, "Dark Blue,Light Red")},
    {"Pluto and Mars",      kThurisaz},
    {"Jupiter",             kMannaz},
    {"Saturn",              kPerthro},
    {"Uranus and Saturn",   kPerthro},
    {"Neptune and Jupiter", kMannaz},
}};

// One row per sign; both pictures are entries of the posture list ("_m" whole figure,
// "_h" hands). Leo takes Jera's drawings, and the posture keys spell Raidho "raido".
constexpr std::array<StanceProfile, kSignCount> kStances = {{
    {"To Help",      kAriesBody,                                                                                            kAriesHand,                                                                                         {"fehu_m.jpg"},     {"fehu_h.jpg"}},
    {"To Heal",      "Bent over with arms and tips of the fingers pointing to the ground.",                                 kTaurusHand,                                                                                        {"uruz_m.jpg"},    {"uruz_h.jpg"}},
    kEihwazStance,
    {"Roots",        "Stretch both your arms to the side and downward.",                                                    "Form the rune Yr with the thumb, index finger and middle finger of your left hand",                {"algiz_m.jpg"},    {"algiz_h.jpg"}},
    {"To Ascend",    "Stand upright with your hands to your side and the right leg a little apart.",                        "Point the fingers of the right hand upward with the thumb at right angles to the fingers.",        {"jera_m.jpg"},    {"jera_h.jpg"}},
    {"To Descend",   "Stand upright with the left leg and left arm at an angle.",                                           kVirgoHand,                                                                                         {"berkano_m.jpg"},  {"berkano_h.jpg"}},
    {"To Sacrifice", "Keep your arms on the sides away from the body with the palms facing down.",                          "Point the thumb, index finger and middle finger of the right hand in the form of Tyr.",            {"tiwaz_m.jpg"},   {"tiwaz_h.jpg"}},
    kEihwazStance,
    {"Ceremonial",   "Stand upright, keep your left hand at an angle with your left leg lifted a little above the ground.", kSagittariusHand,                                                                                   {"raido_m.jpg"},   {"raido_h.jpg"}},
    {"Karma",        "Keep the right arm slanted at angle upward and keep the left arm slanted downwards.",                 "Keep both hand above your head and make the shape of the rune Nod with your fingers.",             {"nauthiz_m.jpg"}, {"nauthiz_h.jpg"}},
    {"Universe",     "Stand upright with your arms crossed in front of your chest",                                         "Both hands form the letter H with the palms parallel and the thumbs touching.",                    {"hagalaz_m.jpg"}, {"hagalaz_h.jpg"}},
    {"Self",         "Shape your body to form the shape of this rune.",                                                     "Hold your arms above your head with the fingers crossing each other.",                             {"gebo_m.jpg"},    {"gebo_h.jpg"}},
}};
// clang-format on

}  // namespace

// SignOrder picks the row, in the Aries-to-Pisces order the tables are laid out in. The returned
// reference is to static constexpr storage, so BuildReading can keep its address.
const RuneProfile& GetSignRune(SunSign sign) {
    return kSignRunes[SignOrder(sign)];
}
// The rune sits inside the row by value, so Reading.PlanetRune points at this row's own copy.
// Taurus and Libra hold two distinct but equal recoloured copies, and no row's rune is kAnsuz
// itself.
const PlanetRune& GetPlanetRune(SunSign sign) {
    return kPlanetRunes[SignOrder(sign)];
}
// The Gemini and Scorpio rows are separate copies of kEihwazStance, so their references differ
// even though their contents match.
const StanceProfile& GetStance(SunSign sign) {
    return kStances[SignOrder(sign)];
}

}  // namespace tolvenar
