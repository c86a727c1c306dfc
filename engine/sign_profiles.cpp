/*
 * Holds the fixed descriptive table for the twelve signs and serves read-only lookups into it.
 * Each sign's long texts are built first as constexpr string_views over joined string literals.
 * They are then placed, with short attribute strings, into kSignProfiles, a constexpr array with
 * one SignProfile row per sign. GetSignProfile is the only way out: it turns a SunSign into a row
 * index through SignOrder and returns a reference into the array. The table is fixed at compile
 * time and never changes, so no setup or call order is needed, and every returned reference and
 * view stays valid for the whole run.
 */
#include "engine/sign_profiles.h"

#include <array>
#include <cstddef>

namespace tolvenar {

namespace {

// The long texts of each sign: famous people born under it and its two trait paragraphs.

// Aries
constexpr std::string_view kAriesFamous =
    "Vincent van Gogh, Charlie Chaplin, Thomas Jefferson, Marlon Brando, Quentin Tarantino";
// Becomes PositiveTraits of row 0 of kSignProfiles. The compiler joins adjacent literal pieces
// with nothing between them, so each seam needs exactly one space on one side. For example, "and
// the" followed by " first" gives "and the first", while dropping that leading space would give
// "thefirst".
constexpr std::string_view kAriesPositive =
    "You are a pioneer at heart, happiest when you are the first to try something new and the"
    " first to reach the finish. You are independent and prefer to make your own way rather "
    "than wait for anyone's permission. Your courage is real: you face challenges head on and"
    " rarely back away from a fight worth having. You are full of energy and you love to "
    "compete, whether at work, in sport or in a friendly argument. Your mind is inventive, "
    "and you keep coming up with fresh ideas and quick, clever solutions. People naturally "
    "look to you to lead, because you act with confidence and take charge when others "
    "hesitate. You are frank and direct, you say what you mean, and those around you always "
    "know where they stand with you.";
// Fills NegativeTraits of row 0. Here each piece ends with its separating space rather than the
// next piece starting with one. Either placement works, as long as only one side of a seam carries
// the space.
constexpr std::string_view kAriesNegative =
    "Your confidence can tip over into arrogance, and you may forget that other people have "
    "good ideas too. Your temper is quick and can turn violent, flaring up at the smallest "
    "provocation. You can be self-centered, seeing the world mainly in terms of your own "
    "wishes, and intolerant of those who are slower or more cautious than you. You often act "
    "on impulse and can be reckless, rushing into risks you later regret. You are impatient "
    "with delays and people, and once you have made up your mind you can be very stubborn. "
    "When someone hurts you, you find it hard to let go and may hold a grudge for a long "
    "time.";

// Taurus
constexpr std::string_view kTaurusFamous =
    "Karl Marx, Sigmund Freud, Audrey Hepburn, Stevie Wonder, George Clooney";
// Fills PositiveTraits of row 1. The view points at a literal in static storage, and its size is
// fixed at compile time from the joined text, without the terminating null. GetSignProfile can
// therefore return the row by reference without building any string.
constexpr std::string_view kTaurusPositive =
    "You are patient and calm, willing to wait for the right moment instead of forcing things"
    " to happen. You are practical and down to earth, and you prefer solid results to grand "
    "plans. Friends and colleagues know they can rely on you, and your loyalty, once given, "
    "lasts for life. You are good with money: you earn it steadily, spend it wisely and like "
    "to watch your savings grow over the years. Your views may be conventional, but that "
    "makes you a stable and reassuring presence in the lives of others. You are persistent "
    "and methodical, and you finish what you start, one careful step at a time, however long "
    "it takes. You are honest in your dealings and expect the same from others. You avoid "
    "needless risks and prefer the security of a sure thing to the thrill of a gamble.";
// Fills NegativeTraits of row 1 and is the shortest paragraph so far. No code here depends on
// paragraph length, because each view carries its own size.
constexpr std::string_view kTaurusNegative =
    "You can be very stubborn, and once you dig in your heels nobody can move you. You tend "
    "to be possessive of the people and things you love, and jealous when you feel them "
    "slipping away. At times you are lazy and too fond of comfort. You can be materialistic "
    "and even greedy, judging life by what you own. You are often introverted and slow to "
    "change, clinging to routine long after it has stopped serving you.";

// Gemini
constexpr std::string_view kGeminiFamous =
    "Marilyn Monroe, John F. Kennedy, Paul McCartney, Queen Victoria, Sir Arthur Conan Doyle";
// Fills PositiveTraits of row 2 and uses both seam styles: " ideas faster" carries its space in
// front, while "with a talent " carries it at the end. When editing, check each seam: spaces on
// both sides double the gap, and none fuses two words.
constexpr std::string_view kGeminiPositive =
    "You are adaptable and versatile, able to change direction at a moment's notice and feel "
    "at home in almost any situation. Your mind is quick and intelligent, and you pick up new"
    " ideas faster than most people around you. You are a jack of all trades, with a talent "
    "for many different things and an interest in even more. You are lively company and a "
    "good talker, able to chat with anyone about almost anything and keep a conversation "
    "sparkling. Your wit is sharp, and your quick sense of humor can lighten even the "
    "dullest day. You are optimistic by nature and always look on the bright side of life, "
    "even when things go wrong. Above all, you are curious: you want to know how things work,"
    " why people act as they do and what lies around the next corner.";
// Fills NegativeTraits of row 2. Only the joined text is stored, so source line breaks never
// appear in the output; a new line inside the paragraph would need an explicit escape.
constexpr std::string_view kGeminiNegative =
    "You can be inconsistent, saying one thing today and quite another tomorrow. You are "
    "restless and often nervous, and you find it hard to settle down to any one thing. In "
    "love and in friendship you can be fickle. You have a mischievous streak that sometimes "
    "goes too far. Your attention span is short, so projects are often left unfinished. You "
    "can be cynical about the motives of others and superficial in your own interests. Your "
    "moods change quickly, and when it suits you, you can be cunning in getting your way.";

// Cancer
constexpr std::string_view kCancerFamous =
    "Nelson Mandela, Princess Diana, Meryl Streep, Frida Kahlo, Harrison Ford";
// Fills PositiveTraits of row 3. The view is constexpr at namespace scope in an unnamed namespace,
// so it has internal linkage and is constant-initialized. It is therefore ready before any dynamic
// initializer in another translation unit could reach it through GetSignProfile.
constexpr std::string_view kCancerPositive =
    "You are sensitive and soft-spoken, and you treat everyone you meet with gentleness and "
    "respect. You are kind and sympathetic, always ready to listen to a friend in trouble and"
    " to offer comfort. Your imagination is rich and you are creative, with a gift for "
    "turning feelings into art, music, words or a beautiful home. You are an emotional "
    "person, and you feel both joy and sorrow deeply. You are caring and protective, "
    "especially towards your family and those you love, and you will go to great lengths to "
    "keep them safe. You value tradition and love the family stories, customs and rituals "
    "that hold people together across the generations. You are often quiet and can seem shy "
    "among strangers, yet when you feel at ease your brilliance shows and people are "
    "surprised by how much you know. Your intuition is strong, and you often sense what "
    "others feel before they say a word.";
// Fills NegativeTraits of row 3. Its one leading-space seam is " understands you"; all other
// pieces end with their space.
constexpr std::string_view kCancerNegative =
    "Your emotions can make you unstable and unreliable, so that others never quite know "
    "which version of you they will meet. You are moody and indecisive, and you can change "
    "your mind many times before acting. When you feel threatened you can become selfish, "
    "putting your own needs first. You are easily hurt, and you may use guilt or tears to "
    "manipulate those around you. At low moments you sink into self-pity and feel that nobody"
    " understands you. Deep down you are often insecure, and this can make you lazy about "
    "facing problems. You also cling to the past, holding on to old hurts and memories "
    "instead of moving forward.";

// Leo
constexpr std::string_view kLeoFamous =
    "Napoleon Bonaparte, Barack Obama, Madonna, Neil Armstrong, Alfred Hitchcock, Coco Chanel";
// Fills PositiveTraits of row 4, so a lookup that resolves to index 4 receives this view.
constexpr std::string_view kLeoPositive =
    "You are a natural leader with a magnetic personality that draws people to you. You are "
    "assertive and self-assured, and you make your views known without hesitation. You love "
    "the limelight and shine brightest when all eyes are on you, whether on a stage, at a "
    "party or at the head of a meeting. You are generous with your time, your money and your "
    "praise, and you enjoy making others happy. You are broad-minded and tolerant, and you "
    "rarely stoop to petty thoughts or quarrels. Your loyalty to friends and family is fierce"
    " and lasting. As an extrovert, you thrive in company and bring warmth to every "
    "gathering. You are ambitious and aim high, and you are willing to take risks to reach "
    "your goals. Your sunny disposition lifts the spirits of those around you. You are proud "
    "of who you are and what you achieve, and you carry yourself with dignity. You are also a"
    " good organizer, able to plan large projects and guide others to bring them to success.";
// Fills NegativeTraits of row 4 and is paired with the Gold and Ruby attributes of that same row.
constexpr std::string_view kLeoNegative =
    "When you are crossed your temper can be violent, and your roar is hard to forget. You "
    "can be arrogant, convinced that your way is the only right way, and stubborn whenever "
    "anyone dares to disagree with you. Success can make you conceited, and you may become "
    "dogmatic, refusing to listen to any opinion that differs from yours. You can be "
    "overbearing and bossy, taking charge even when nobody asked you to. You are vain about "
    "your looks and your image, and you can be boastful about your achievements, expecting "
    "constant praise. At your worst you are hungry for power and attention, and you may "
    "trample on others to keep your place at the center.";

// Virgo
constexpr std::string_view kVirgoFamous =
    "Mother Teresa, Michael Jackson, Freddie Mercury, Agatha Christie, Leo Tolstoy";
// Fills PositiveTraits of row 5. Every piece ends with a space except the last. That piece closes
// with a full stop and no trailing space, like the other paragraphs.
constexpr std::string_view kVirgoPositive =
    "You are modest and never seek praise for the good you do. You are a perfectionist with "
    "an eye for detail, and your judgement is sound. You like things neat, clean and tidy, "
    "and you are well organized at home and at work. You are humane and always quick to help "
    "those in need. You are practical and dedicated, working hard until a task is done "
    "properly. You care about your health, eat sensibly and take good care of your body. You "
    "are punctual, too: when you say you will be somewhere at a certain time, you are there.";
// Fills NegativeTraits of row 5. The seam " are self-critical" carries its space in front, unlike
// the other pieces here.
constexpr std::string_view kVirgoNegative =
    "You can be fussy about details and hard to please. You are a worrier, fearing problems "
    "that may never happen. You are often introverted and keep your feelings to yourself. You"
    " are self-critical and rarely pleased with your own work. Being over-particular, you "
    "expect others to meet your high standards, and become irritable when they fail.";

// Libra
constexpr std::string_view kLibraFamous =
    "Mahatma Gandhi, John Lennon, Oscar Wilde, Serena Williams, Margaret Thatcher";
// Fills PositiveTraits of row 6. The seam " enjoy company" takes its space from the second piece.
constexpr std::string_view kLibraPositive =
    "You are diplomatic and tactful, with a gift for saying the right thing at the right "
    "moment. Your charm wins people over easily, and you are a true romantic who believes in "
    "love and partnership. You have an elegant style and a fine sense of beauty, and your "
    "artistic taste shows in everything you do. You are optimistic and see the good in "
    "people. You are objective and weigh every side of a question before you decide. You are "
    "a natural peacemaker who hates conflict and brings people together. You are sociable and"
    " enjoy company, conversation and shared pleasures. You are impartial and fair, and "
    "people trust your judgement in disputes. You are cooperative and work well with others, "
    "always looking for a solution that suits everyone.";
// Fills NegativeTraits of row 6. The seam " standing up" starts the last piece with the separating
// space.
constexpr std::string_view kLibraNegative =
    "You can be painfully indecisive, weighing your choices for so long that the chance "
    "passes. You are sometimes gullible and easily led. You can be flirtatious and "
    "self-indulgent, and your affections may be fickle. You depend heavily on others for "
    "approval and support. Worst of all, you may buy peace at any cost, giving in rather than"
    " standing up for what you believe.";

// Scorpio
constexpr std::string_view kScorpioFamous =
    "Pablo Picasso, Marie Curie, Hillary Clinton, Leonardo DiCaprio, Claude Monet";
// Fills PositiveTraits of row 7. Four seams here start with a space, so edits that rewrap these
// lines must move those spaces along with the words.
constexpr std::string_view kScorpioPositive =
    "You are intense and strong-willed, and once you set your mind on something you pursue it"
    " with everything you have. You are full of energy, though you seldom waste it on "
    "trifles. On the surface you appear calm and composed, yet beneath it lies a latent "
    "aggression that can be roused when you or those you love are threatened. You are "
    "watchful and observant, noticing what others miss. You are determined and never give up,"
    " however long the road to your goal. You are resourceful, finding a way through even the"
    " hardest situations. You are passionate in love, in work and in your beliefs. You are "
    "also a strong reasoner, able to get to the heart of a problem and uncover the truth that"
    " others try to hide.";
// Fills NegativeTraits of row 7. The seam " around you." carries the space that separates it from
// "shocks those".
constexpr std::string_view kScorpioNegative =
    "You have a short temper, and you can be blunt to the point of cruelty. You tend to pry "
    "into other people's affairs while guarding your own. You are temperamental, and your "
    "moods can change without warning. At times you are over-confident and arrogant, sure "
    "that you always know best. You can be intensely jealous and suspicious, seeing betrayal "
    "where there is none. You are secretive and slow to trust, even with friends. When your "
    "anger has built up for too long, it can break out suddenly in violence that shocks those"
    " around you.";

// Sagittarius
constexpr std::string_view kSagittariusFamous =
    "Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Steven "
    "Spielberg, Taylor Swift";
// Fills PositiveTraits of row 8 and is among the longest texts. A string_view imposes no length
// limit that matters at this size.
constexpr std::string_view kSagittariusPositive =
    "You are happy-go-lucky and positive, and you bring cheer wherever you go. You are "
    "adventurous and love to travel, explore and learn, always eager to see what lies beyond "
    "the horizon. You are enterprising, and you are quick to spot and seize new "
    "opportunities. Your optimism is boundless: you believe that things will work out, and "
    "more often than not they do. You are generous with your time, your money and your good "
    "humor. You are straightforward and honest, and you would rather tell an uncomfortable "
    "truth than a comfortable lie. You have a religious or philosophical side and think "
    "deeply about the meaning of life. You are far-sighted and can see where today's choices "
    "will lead tomorrow. When a goal truly matters to you, you can be remarkably well "
    "organized, planning each step with care. You are idealistic and believe firmly in a "
    "better, fairer world for everyone.";
// Fills NegativeTraits of row 8. All pieces here end with their separating space.
constexpr std::string_view kSagittariusNegative =
    "You are outspoken and can offend people without meaning to. You are restless and "
    "impatient, and your temper can be explosive. You sometimes boast about your adventures "
    "and exaggerate your stories to make them more exciting. You can be blunt and tactless, "
    "forgetting that words can wound. You may also be irresponsible, making promises you "
    "forget to keep and leaving others to clear up.";

// Capricorn
constexpr std::string_view kCapricornFamous =
    "Martin Luther King Jr., Elvis Presley, Muhammad Ali, Louis Pasteur, David Bowie, Stephen"
    " Hawking, Tiger Woods";
// Fills PositiveTraits of row 9. The view is placed in its row by position, so moving the constant
// to another column of the row changes which member receives it.
constexpr std::string_view kCapricornPositive =
    "You are traditional and value the wisdom and customs of the past. You are stable and "
    "dependable, a steady rock in uncertain times. You are hard-working and prudent, and you "
    "plan carefully before you spend or commit. You take life seriously, yet you have a dry "
    "sense of humor that often surprises people. You are disciplined and able to keep going "
    "long after others have given up. Your thinking is clear and logical, and you base your "
    "decisions on facts rather than feelings. You are ambitious and climb steadily towards "
    "your goals. In business you are methodical and patient, building success step by step. "
    "You may have only a few close friends, but you are deeply loyal to them and they can "
    "count on you for life.";
// Fills NegativeTraits of row 9. Row 9 is also where the unnamed table's tenth brace group begins.
constexpr std::string_view kCapricornNegative =
    "You can be rigid in your views and slow to accept new ways. Your ambition can grow out "
    "of proportion, and you may sacrifice too much to get ahead. You can be stubborn and "
    "domineering, expecting others to follow your rules. You are sometimes moody and "
    "withdrawn. If someone crosses you, you make a bad enemy who does not forget. You can be "
    "miserly with money and with praise. You are often discontented, feeling that you have "
    "not yet achieved enough. You can become obsessed with work and neglect your family. At "
    "times you are pessimistic and expect the worst.";

// Aquarius
constexpr std::string_view kAquariusFamous =
    "Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Thomas Edison, Oprah Winfrey";
// Fills PositiveTraits of row 10. Seams such as " manner" and " path" carry their space in front.
constexpr std::string_view kAquariusPositive =
    "You have a magnetic personality, and people are drawn to your original mind and friendly"
    " manner. You are a humanitarian at heart, and you care deeply about the welfare of all "
    "people, not just those close to you. You are able to see both sides of any argument, "
    "which makes you a fair and open-minded judge. You are unconventional and follow your own"
    " path, untroubled by what others think of you. Your philanthropic spirit leads you to "
    "give your time and resources to good causes. You are innovative and love new ideas, "
    "inventions and ways of doing things. You think quickly and logically, and you solve "
    "problems that leave others puzzled. You are progressive and always look to the future, "
    "working for a better and fairer world for everyone.";
// Fills NegativeTraits of row 10. The seam " people's feelings" joins "than in" to the next piece.
constexpr std::string_view kAquariusNegative =
    "Although you are friendly to all, you may have few true friends, and you can be "
    "something of a loner who prefers your own company. You can be unreliable, taking on "
    "causes and promises that you later drop. When provoked, you can show a violent temper "
    "that surprises those who know you as cool and calm. Your eccentric ways can puzzle or "
    "even alienate people. You often seem distant and detached, more interested in ideas than in"
    " people's feelings. You can be rude and tactless when you think you are simply being "
    "honest. You are stubborn about your opinions, and your unpredictable moods make it hard "
    "for others to know what to expect from you.";

// Pisces
constexpr std::string_view kPiscesFamous =
    "Albert Einstein, Michelangelo, Alexander Graham Bell, Elizabeth Taylor, George Harrison";
// Fills PositiveTraits of row 11, the last listed row. The array has kSignCount elements: listing
// more rows than that fails to compile, and any elements beyond the listed rows would be
// value-initialized with empty views.
constexpr std::string_view kPiscesPositive =
    "You are adaptable and flow easily with whatever life brings. You are friendly and "
    "good-natured, and you get along with almost everyone. You are sensitive and kind, with a"
    " deep understanding of other people's troubles. Your gentle nature makes you popular, "
    "and people seek out your company. You are peace-loving and avoid quarrels and harsh "
    "words wherever you can. You are intuitive and creative, often gifted in art, music or "
    "writing. You are a dreamer who can imagine beautiful worlds and share them with others. "
    "You are self-sacrificing and will give up your own comfort to help someone in need. You "
    "are emotional, and you feel deeply both the joys and the sorrows of those around you.";
// Fills NegativeTraits of row 11. Each row is aggregate-initialized, so its values bind to
// SignProfile's members in declaration order, matching the column list above the rows.
constexpr std::string_view kPiscesNegative =
    "You can fall into self-pity when life does not go your way. You are dreamy and "
    "impractical, and you would rather escape into fantasy than face a hard truth. You can be"
    " unreliable, and you are gullible enough to be taken in by a sad story. You may enjoy "
    "gossip more than you should, even about your friends, and you can be hypocritical at "
    "times. When you are denied the sympathy you crave, you sink into a deep melancholy.";

// One row per sign in SunSign order; the picture entry is the sign's order counted from 1.
// clang-format off
constexpr std::array<SignProfile, kSignCount> kSignProfiles = {{
    // Element, Number, Color, Day, Compatibility, BirthStone, Quality,
    // FamousPerson, PositiveTraits, NegativeTraits, Picture {Key, Entry}
    {"Fire", "9", "Red", "Tuesday", "Leo and Sagittarius", "Diamond", "Cardinal",
     kAriesFamous, kAriesPositive, kAriesNegative, {"aries.jpg"}},
    {"Earth", "6", "Green", "Friday", "Capricorn and Virgo", "Emerald", "Fixed",
     kTaurusFamous, kTaurusPositive, kTaurusNegative, {"taurus.jpg"}},
    {"Air", "5", "Yellow", "Wednesday", "Aquarius and Libra", "Agate", "Mutable",
     kGeminiFamous, kGeminiPositive, kGeminiNegative, {"gemini.jpg"}},
    {"Water", "2", "Silver", "Monday", "Pisces and Scorpio", "Pearl", "Cardinal",
     kCancerFamous, kCancerPositive, kCancerNegative, {"cancer.jpg"}},
    {"Fire", "8 and 9", "Gold", "Sunday", "Aries and Sagittarius", "Ruby", "Fixed",
     kLeoFamous, kLeoPositive, kLeoNegative, {"leo.jpg"}},
    {"Earth", "3 and 5", "Blue", "Wednesday", "Capricorn and Taurus", "Sapphire", "Mutable",
     kVirgoFamous, kVirgoPositive, kVirgoNegative, {"virgo.jpg"}},
    {"Air", "6 and 9", "Blue", "Friday", "Aquarius and Gemini", "Opal", "Cardinal",
     kLibraFamous, kLibraPositive, kLibraNegative, {"libra.jpg"}},
    {"Water", "2 and 4", "Burgundy and Black", "Tuesday", "Cancer and Pisces", "Topaz", "Fixed",
     kScorpioFamous, kScorpioPositive, kScorpioNegative, {"scorpio.jpg"}},
    {"Fire", "5 and 7", "Purple", "Thursday", "Aries and Leo", "Turquoise", "Mutable",
     kSagittariusFamous, kSagittariusPositive, kSagittariusNegative, {"sagittarius.jpg"}},
    {"Earth", "8 and 2", "Brown", "Saturday", "Taurus and Virgo", "Garnet", "Cardinal",
     kCapricornFamous, kCapricornPositive, kCapricornNegative, {"capricorn.jpg"}},
    {"Air", "1 and 7", "Blue, Violet", "Wednesday", "Taurus and Virgo", "Amethyst", "Fixed",
     kAquariusFamous, kAquariusPositive, kAquariusNegative, {"aquarius.jpg"}},
    {"Water", "2 and 6", "Sea green", "Friday", "Taurus and Virgo", "Aquamarine", "Mutable",
     kPiscesFamous, kPiscesPositive, kPiscesNegative, {"pisces.jpg"}},
}};
// clang-format on

}  // namespace

// Returns a reference into the constant table rather than a copy. The reference, and every view in
// the row, refer to static storage, so callers may keep them for the whole run.
const SignProfile& GetSignProfile(SunSign sign) {
    // The row is chosen only by the index SignOrder gives: an index of 4 selects the fifth row,
    // the one with "Fire", "8 and 9" and "Gold". std::array's operator[] does no range check, so
    // the index must be below kSignCount, and the table's row order must match the order SignOrder
    // counts in.
    return kSignProfiles[static_cast<std::size_t>(SignOrder(sign))];
}

}  // namespace tolvenar
