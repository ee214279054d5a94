import { expect, it } from 'vitest';
import { montantEnLettres } from './montant-en-lettres';

it.each([
  [0, 'zéro'],
  [1, 'un'],
  [17, 'dix-sept'],
  [21, 'vingt et un'],
  [71, 'soixante et onze'],
  [77, 'soixante-dix-sept'],
  [80, 'quatre-vingts'],
  [81, 'quatre-vingt-un'],
  [91, 'quatre-vingt-onze'],
  [99, 'quatre-vingt-dix-neuf'],
  [100, 'cent'],
  [101, 'cent un'],
  [200, 'deux cents'],
  [280, 'deux cent quatre-vingts'],
  [1000, 'mille'],
  [1001, 'mille un'],
  [80000, 'quatre-vingt mille'],
  [200000, 'deux cent mille'],
  [125500, 'cent vingt-cinq mille cinq cents'],
  [1000000, 'un million'],
  [200000000, 'deux cents millions'],
  [2000000000, 'deux milliards'],
  [999999999999, 'neuf cent quatre-vingt-dix-neuf milliards neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf'],
])('%i → %s', (montant, lettres) => {
  expect(montantEnLettres(montant)).toBe(lettres);
});
