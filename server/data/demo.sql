-- The demo circle: two groups of two teams each, a head, two group managers, a team
-- leader per team, five reps and a small catalogue. The access codes are listed in
-- server/README.md; keep both in step.

INSERT INTO circles (circle_token, name, use_groseilles, use_group, use_by_fonction, periods, ranking_type, current_version)
VALUES ('circle-demo', 'Demo Circle', 1, 1, 1, 's,m,t,a', 0, '1.0.0');

INSERT INTO circle_groups (group_token, circle_token, name) VALUES
    ('group-north', 'circle-demo', 'Nord'),
    ('group-south', 'circle-demo', 'Sud');

INSERT INTO teams (team_token, circle_token, group_token, name) VALUES
    ('team-lille', 'circle-demo', 'group-north', 'Lille'),
    ('team-rouen', 'circle-demo', 'group-north', 'Rouen'),
    ('team-lyon',  'circle-demo', 'group-south', 'Lyon'),
    ('team-nice',  'circle-demo', 'group-south', 'Nice');

INSERT INTO fonctions (fonction_token, circle_token, name) VALUES
    ('fonction-field', 'circle-demo', 'Terrain'),
    ('fonction-phone', 'circle-demo', 'Téléphone');

INSERT INTO users (user_token, circle_token, team_token, group_token, fonction_token, role, language,
                   firstname, lastname, email, tel, maxime, poste, agence, fenrow_token,
                   period, record, objectif, score, profile_updated, pellum_member,
                   access_code, strong_hash) VALUES
    ('u-ceo-camille', 'circle-demo', NULL, NULL, NULL, 'ceo', 'fr',
     'Camille', 'Martin', 'camille.martin@demo-circle.test', '0601020304', 'Ensemble on va plus loin.', 'Directrice commerciale', 'Siège', 'FR-0001',
     's', '0', '0', '0', 1, 1,
     'DemoHead0001', '4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586'),
    ('u-grp-nadia', 'circle-demo', NULL, 'group-north', NULL, 'grp', 'fr',
     'Nadia', 'Benali', 'nadia.benali@demo-circle.test', '0602030405', 'Le Nord avance.', 'Responsable régionale', 'Lille', 'FR-0002',
     's', '0', '0', '0', 1, 0,
     'DemoGroup001', NULL),
    ('u-grp-louis', 'circle-demo', NULL, 'group-south', NULL, 'grp', 'fr',
     'Louis', 'Fabre', 'louis.fabre@demo-circle.test', '0603040506', 'Plein sud !', 'Responsable régional', 'Lyon', 'FR-0003',
     's', '0', '0', '0', 1, 0,
     'DemoGroup002', NULL),
    ('u-tl-thomas', 'circle-demo', 'team-lille', 'group-north', 'fonction-field', 'tl', 'fr',
     'Thomas', 'Lefebvre', 'thomas.lefebvre@demo-circle.test', '0604050607', 'Une équipe, un objectif.', 'Chef des ventes', 'Lille', 'FR-0004',
     's', '0', '0', '0', 1, 0,
     'DemoLead0001', '630e70a4a274a5db60800b4ab18e3a06ce8ef61781b60aad51df21d2d3f9f44b'),
    ('u-tl-ines', 'circle-demo', 'team-rouen', 'group-north', 'fonction-field', 'tl', 'fr',
     'Inès', 'Blanc', 'ines.blanc@demo-circle.test', '0605060708', '', 'Chef des ventes', 'Rouen', 'FR-0005',
     's', '0', '0', '0', 1, 0,
     'DemoLead0002', NULL),
    ('u-tl-sophie', 'circle-demo', 'team-lyon', 'group-south', 'fonction-field', 'tl', 'fr',
     'Sophie', 'Moreau', 'sophie.moreau@demo-circle.test', '0606070809', 'On ne lâche rien.', 'Cheffe des ventes', 'Lyon', 'FR-0006',
     's', '0', '0', '0', 1, 0,
     'DemoLead0003', NULL),
    ('u-tl-marc', 'circle-demo', 'team-nice', 'group-south', 'fonction-phone', 'tl', 'en',
     'Marc', 'Lambert', 'marc.lambert@demo-circle.test', '0607080910', '', 'Sales manager', 'Nice', 'FR-0007',
     's', '0', '0', '0', 1, 0,
     'DemoLead0004', NULL),
    ('u-dc-julie', 'circle-demo', 'team-lille', 'group-north', 'fonction-field', 'dc', 'fr',
     'Julie', 'Petit', 'julie.petit@demo-circle.test', '0611121314', '', 'Commerciale terrain', 'Lille', 'FR-0101',
     's', '120', '300', '85', 0, 0,
     'DemoRep00001', NULL),
    ('u-dc-hugo', 'circle-demo', 'team-lille', 'group-north', 'fonction-phone', 'dc', 'fr',
     'Hugo', 'Roux', 'hugo.roux@demo-circle.test', '0612131415', 'Toujours un sourire.', 'Commercial sédentaire', 'Lille', 'FR-0102',
     's', '95', '250', '60', 1, 0,
     'DemoRep00002', 'b4e4ffad6f4e8cc99e85005775768dce441e9b45f8b4321e7f110167862d933f'),
    ('u-dc-emma', 'circle-demo', 'team-rouen', 'group-north', 'fonction-field', 'dc', 'en',
     'Emma', 'Garnier', 'emma.garnier@demo-circle.test', '0613141516', 'Every visit counts.', 'Field sales', 'Rouen', 'FR-0103',
     's', '140', '300', '110', 1, 0,
     'DemoRep00003', NULL),
    ('u-dc-lucas', 'circle-demo', 'team-lyon', 'group-south', 'fonction-field', 'dc', 'nl',
     'Lucas', 'Girard', 'lucas.girard@demo-circle.test', '0614151617', 'Elke dag beter.', 'Vertegenwoordiger', 'Lyon', 'FR-0104',
     's', '80', '200', '40', 1, 0,
     'DemoRep00004', NULL),
    ('u-dc-lea', 'circle-demo', 'team-nice', 'group-south', 'fonction-phone', 'dc', 'fr',
     'Léa', 'Faure', 'lea.faure@demo-circle.test', '0615161718', '', 'Commerciale sédentaire', 'Nice', 'FR-0105',
     's', '60', '200', '25', 1, 0,
     'DemoRep00005', NULL);

INSERT INTO produits (produit_token, circle_token, label, description, points, groseilles, prix,
                      avec_photo, avec_remise, tl_only, pellum_product) VALUES
    ('prod-essentiel', 'circle-demo', 'Contrat Essentiel', 'Abonnement de base, engagement 12 mois.', 10, 1, 49, 0, 0, 0, 1),
    ('prod-premium', 'circle-demo', 'Contrat Premium', 'Abonnement complet avec assistance prioritaire, engagement 24 mois.', 25, 2, 99, 0, 1, 0, 1),
    ('prod-serenite', 'circle-demo', 'Option Sérénité', 'Extension de garantie.', 5, 0, 15, 0, 1, 0, 0),
    ('prod-vitrine', 'circle-demo', 'Vitrine installée', 'Mise en place d''une vitrine chez le client, photo à l''appui.', 8, 1, 0, 1, 0, 0, 0),
    ('prod-rdv', 'circle-demo', 'Rendez-vous client', 'Rendez-vous tenu avec un prospect.', 2, 0, 0, 0, 0, 0, 0),
    ('prod-formation', 'circle-demo', 'Formation équipe', 'Session de formation animée pour l''équipe.', 15, 1, 0, 0, 0, 1, 0);

-- The demo circle calls its groups regions: the app's labels file says "group".
INSERT INTO label_patches (circle_token, position, xml_id, xml_node) VALUES
    ('circle-demo', 1, 'groupgenericname_tmpl',
     '<groupgenericname_tmpl><fr><![CDATA[Région]]></fr><nl><![CDATA[Regio]]></nl><en><![CDATA[Region]]></en></groupgenericname_tmpl>'),
    ('circle-demo', 2, 'groupsgenericname_tmpl',
     '<groupsgenericname_tmpl><fr><![CDATA[Régions]]></fr><nl><![CDATA[Regio''s]]></nl><en><![CDATA[Regions]]></en></groupsgenericname_tmpl>');

-- Every member has a portrait; two are JPEG files, the rest PNG.
INSERT INTO pictures (pict_token, user_token, background, figure, format) VALUES
    ('pict-camille', 'u-ceo-camille', '#2F4858', '#F6AE2D', 'png'),
    ('pict-nadia',   'u-grp-nadia',   '#33658A', '#F26419', 'png'),
    ('pict-louis',   'u-grp-louis',   '#55DDE0', '#2F4858', 'jpeg'),
    ('pict-thomas',  'u-tl-thomas',   '#86BBD8', '#33658A', 'png'),
    ('pict-ines',    'u-tl-ines',     '#F6AE2D', '#2F4858', 'png'),
    ('pict-sophie',  'u-tl-sophie',   '#F26419', '#FFFFFF', 'png'),
    ('pict-marc',    'u-tl-marc',     '#758E4F', '#F6F4D2', 'png'),
    ('pict-julie',   'u-dc-julie',    '#CB997E', '#6B705C', 'jpeg'),
    ('pict-hugo',    'u-dc-hugo',     '#6B705C', '#FFE8D6', 'png'),
    ('pict-emma',    'u-dc-emma',     '#A5A58D', '#3D405B', 'png'),
    ('pict-lucas',   'u-dc-lucas',    '#3D405B', '#F2CC8F', 'png'),
    ('pict-lea',     'u-dc-lea',      '#E07A5F', '#F4F1DE', 'png');
UPDATE users SET pict_token = (SELECT pict_token FROM pictures WHERE pictures.user_token = users.user_token);

-- The reps' figures, worked out from each rep's weekly score and record: the
-- longer the period, the more it holds; actions and stars follow the points.
WITH periods(code, weeks) AS (VALUES ('j', 0.2), ('s', 1.0), ('m', 4.3), ('t', 13.0), ('q', 17.3), ('se', 26.0), ('a', 52.0)),
     measures(name, share) AS (VALUES ('points', 1.0), ('actions', 0.2), ('groseilles', 0.05))
INSERT INTO scores (user_token, period, measure, current, previous, record, average, objective)
SELECT u.user_token, p.code, m.name,
       CAST(CAST(u.score AS INTEGER) * p.weeks * m.share AS INTEGER),
       CAST((CAST(u.score AS INTEGER) + CAST(u.record AS INTEGER)) / 2.0 * p.weeks * m.share AS INTEGER),
       CAST(MAX(CAST(u.score AS INTEGER), CAST(u.record AS INTEGER)) * p.weeks * m.share AS INTEGER),
       CAST((CAST(u.score AS INTEGER) + CAST(u.record AS INTEGER)) / 2.0 * 0.8 * p.weeks * m.share AS INTEGER),
       CAST(CAST(u.objectif AS INTEGER) * p.weeks * m.share AS INTEGER)
FROM users u, periods p, measures m
WHERE u.role = 'dc';

-- Thomas has two unread messages from his reps; Julie has read hers; Emma has one
-- unread from Inès.
INSERT INTO messages (message_token, from_user, to_user, body, sent_at, is_read) VALUES
    ('msg-1', 'u-tl-thomas', 'u-dc-julie', 'Bravo pour la semaine !', '2026-01-05T09:12:00', 1),
    ('msg-2', 'u-dc-julie', 'u-tl-thomas', 'Merci ! Je relance le client Dupont demain.', '2026-01-05T10:03:00', 0),
    ('msg-3', 'u-dc-hugo', 'u-tl-thomas', 'Besoin d''un point sur mes objectifs.', '2026-01-06T08:45:00', 0),
    ('msg-4', 'u-tl-ines', 'u-dc-emma', 'Great week, Emma: keep it up!', '2026-01-06T17:30:00', 0);

-- Hugo has one announcement waiting: Julie has overtaken him.
INSERT INTO notifications (notification_token, user_token, type, link_token, message) VALUES
    ('notif-1', 'u-dc-hugo', 'overtake', 'u-dc-julie', '');

-- Two people the selectors must treat apart, added after the figures so that the
-- boards stay as they are: a rep who has left (not active) and a vacancy standing
-- for the south's next team leader.
INSERT INTO users (user_token, circle_token, team_token, group_token, fonction_token, role, language,
                   firstname, lastname, email, poste, agence, fenrow_token) VALUES
    ('u-dc-paul', 'circle-demo', 'team-lyon', 'group-south', 'fonction-field', 'dc', 'fr',
     'Paul', 'Ancien', 'paul.ancien@demo-circle.test', 'Commercial terrain', 'Lyon', 'FR-0199'),
    ('u-tl-vacancy', 'circle-demo', NULL, 'group-south', NULL, 'tl', 'fr',
     'Poste', 'Vacant', 'vacancy@demo-circle.test', 'Chef des ventes', 'Lyon', '');
INSERT INTO account_states (user_token, activated) VALUES
    ('u-dc-paul', 1),
    ('u-tl-vacancy', 3);

-- A job function nobody holds yet: the job-function selector leaves it out.
INSERT INTO fonctions (fonction_token, circle_token, name) VALUES
    ('fonction-store', 'circle-demo', 'Magasin');

-- A photo Emma took of a shop window, for the lines of her actions (none are recorded
-- in the demo data: the boards count recorded actions).
INSERT INTO pictures (pict_token, user_token, background, figure, format) VALUES
    ('pict-vitrine-emma', 'u-dc-emma', '#E9C46A', '#264653', 'png');

-- Challenges of every kind, three running and four finished. Dates follow the day the
-- data is made: the running ones started ten days ago and end in twenty.
INSERT INTO challenges (challenge_token, circle_token, title, context, points, actions, groseilles, level, team_type,
                        team_token, date_debut, date_fin, creation_date, infos, creator_user_token, closed) VALUES
    ('ch-lille-spring', 'circle-demo', 'Printemps Lillois', 'context_first_to_points', 500, 0, 0, 1, 'one_team',
     'team-lille', (CAST(strftime('%s', 'now') AS INTEGER) - 10 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) + 20 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 11 * 86400,
     'Les contrats comptent double pour le bonus d''équipe.', 'u-tl-thomas', 0),
    ('ch-north-teams', 'circle-demo', 'Duel du Nord', 'context_max_actions', 0, 0, 0, 2, 'inter_team',
     NULL, (CAST(strftime('%s', 'now') AS INTEGER) - 10 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) + 20 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 12 * 86400,
     'Lille contre Rouen : chaque rendez-vous tenu compte.', 'u-grp-nadia', 0),
    ('ch-circle-groups', 'circle-demo', 'Grand Prix des Régions', 'context_score_to_groseilles', 0, 0, 40, 3, 'inter_grp',
     NULL, (CAST(strftime('%s', 'now') AS INTEGER) - 10 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) + 20 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 12 * 86400,
     'La première région à 40 étoiles remporte le séminaire.', 'u-ceo-camille', 0),
    ('ch-phone-fonction', 'circle-demo', 'Sprint Téléphone', 'context_max_points', 0, 0, 0, -1, 'par_fonction',
     NULL, (CAST(strftime('%s', 'now') AS INTEGER) - 60 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) - 30 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 61 * 86400,
     'Pour les commerciaux au téléphone.', 'u-ceo-camille', 1),
    ('ch-lille-winter', 'circle-demo', 'Hiver Lillois', 'context_max_groseilles', 0, 0, 0, 1, 'one_team',
     'team-lille', (CAST(strftime('%s', 'now') AS INTEGER) - 90 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) - 60 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 91 * 86400,
     '', 'u-tl-thomas', 1),
    ('ch-south-teams', 'circle-demo', 'Derby du Sud', 'context_first_to_actions', 0, 30, 0, 2, 'inter_team',
     NULL, (CAST(strftime('%s', 'now') AS INTEGER) - 75 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) - 45 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 76 * 86400,
     'Lyon contre Nice.', 'u-grp-louis', 1),
    ('ch-groups-autumn', 'circle-demo', 'Automne des Régions', 'context_max_points', 0, 0, 0, 3, 'inter_grp',
     NULL, (CAST(strftime('%s', 'now') AS INTEGER) - 120 * 86400) * 1000,
     (CAST(strftime('%s', 'now') AS INTEGER) - 90 * 86400) * 1000, CAST(strftime('%s', 'now') AS INTEGER) - 121 * 86400,
     '', 'u-ceo-camille', 1);

INSERT INTO challenge_participants (challenge_token, user_token, base_score) VALUES
    ('ch-lille-spring', 'u-dc-julie', 220), ('ch-lille-spring', 'u-dc-hugo', 180),
    ('ch-north-teams', 'u-tl-thomas', 0), ('ch-north-teams', 'u-tl-ines', 0),
    ('ch-north-teams', 'u-dc-julie', 12), ('ch-north-teams', 'u-dc-hugo', 9), ('ch-north-teams', 'u-dc-emma', 17),
    ('ch-circle-groups', 'u-grp-nadia', 0), ('ch-circle-groups', 'u-grp-louis', 0),
    ('ch-circle-groups', 'u-tl-thomas', 0), ('ch-circle-groups', 'u-tl-ines', 0),
    ('ch-circle-groups', 'u-tl-sophie', 0), ('ch-circle-groups', 'u-tl-marc', 0),
    ('ch-circle-groups', 'u-dc-julie', 6), ('ch-circle-groups', 'u-dc-hugo', 4), ('ch-circle-groups', 'u-dc-emma', 9),
    ('ch-circle-groups', 'u-dc-lucas', 11), ('ch-circle-groups', 'u-dc-lea', 5),
    ('ch-phone-fonction', 'u-dc-hugo', 640), ('ch-phone-fonction', 'u-dc-lea', 515),
    ('ch-lille-winter', 'u-dc-julie', 31), ('ch-lille-winter', 'u-dc-hugo', 24),
    ('ch-south-teams', 'u-tl-sophie', 0), ('ch-south-teams', 'u-tl-marc', 0),
    ('ch-south-teams', 'u-dc-lucas', 22), ('ch-south-teams', 'u-dc-lea', 30),
    ('ch-groups-autumn', 'u-grp-nadia', 0), ('ch-groups-autumn', 'u-grp-louis', 0),
    ('ch-groups-autumn', 'u-tl-thomas', 0), ('ch-groups-autumn', 'u-tl-ines', 0),
    ('ch-groups-autumn', 'u-tl-sophie', 0), ('ch-groups-autumn', 'u-tl-marc', 0),
    ('ch-groups-autumn', 'u-dc-julie', 410), ('ch-groups-autumn', 'u-dc-hugo', 260), ('ch-groups-autumn', 'u-dc-emma', 380),
    ('ch-groups-autumn', 'u-dc-lucas', 300), ('ch-groups-autumn', 'u-dc-lea', 150);

INSERT INTO challenge_produits (challenge_token, produit_token) VALUES
    ('ch-lille-spring', 'prod-essentiel'), ('ch-lille-spring', 'prod-premium'),
    ('ch-north-teams', 'prod-rdv'), ('ch-north-teams', 'prod-vitrine'),
    ('ch-circle-groups', 'prod-premium'), ('ch-circle-groups', 'prod-vitrine'),
    ('ch-phone-fonction', 'prod-essentiel'), ('ch-phone-fonction', 'prod-serenite'),
    ('ch-lille-winter', 'prod-premium'),
    ('ch-south-teams', 'prod-rdv'),
    ('ch-groups-autumn', 'prod-essentiel'), ('ch-groups-autumn', 'prod-premium'), ('ch-groups-autumn', 'prod-formation');

-- Julie won Thomas's winter challenge for team Lille; the demo alert option
-- (--queue-alert) links its challenge alerts to it.
INSERT INTO challenge_winners (challenge_token, user_token) VALUES ('ch-lille-winter', 'u-dc-julie');
