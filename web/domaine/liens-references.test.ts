import { describe, expect, it } from 'vitest';
import { referencesVers, texteReferences } from './liens-references';
import type { Fiche, IdModule } from './types';

const TABLES: Partial<Record<IdModule, Fiche[]>> = {
  module2: [{ code_bien: 'LOG-1' }, { code_bien: 'LOG-2' }, { code_bien: '' }],
  module3: [{ code_bail: 'BAIL-1' }, { code_bail: 'BAIL-1' }, { code_bail: 'BAIL-2' }],
  module4: [{ code_bien: 'LOG-1' }, { code_bien: 'LOG-1 ' }],
  module5: [{ logement_concerne: 'LOG-1' }],
};
const fichesDe = (module: IdModule) => TABLES[module] ?? [];

describe('références vers des fiches supprimées', () => {
  it.each<[string, IdModule, Fiche[], string | null]>([
    ['un logement lié à un bail et deux travaux', 'module1', [{ code_bien: 'LOG-1' }], '3 fiches y font référence (Locataires : 1, Travaux : 2). Elles garderont le texte saisi, sans lien.'],
    ['deux logements', 'module1', [{ code_bien: 'LOG-1' }, { code_bien: 'LOG-2' }], '4 fiches y font référence (Locataires : 2, Travaux : 2). Elles garderont le texte saisi, sans lien.'],
    ['un bail payé une fois', 'module2', [{ code_bail: 'BAIL-2' }], '1 fiche y fait référence (Loyers : 1). Elle gardera le texte saisi, sans lien.'],
    ['un logement sans code', 'module1', [{ code_bien: '' }], null],
    ['un loyer, que rien ne lie', 'module3', [{ code_bail: 'BAIL-1' }], null],
  ])('%s', (_cas, module, supprimees, texte) => {
    expect(texteReferences(referencesVers(module, supprimees, fichesDe))).toBe(texte);
  });
});
