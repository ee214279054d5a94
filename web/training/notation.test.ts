import { describe, expect, it } from 'vitest';
import { moduleParId } from '../domaine/catalogue';
import { MESSAGE_QUIZ_INCOMPLET, noterEvaluation, referenceCertificat, referenceDiplome, type Reponses } from './notation';
import { questionsEvaluation } from './questions';
import { resultatsDeLApprenant, type ResultatFormation } from './resultat';

const module3 = moduleParId('module3')!;
const NOM = module3.nom;
const JOUR_1 = new Date(2026, 2, 5, 10, 0, 0, 1234);
const JOUR_2 = new Date(2026, 3, 9, 10, 0, 0, 5678);

/** Answers with the first `justes` questions right and the others wrong. */
function reponses(justes: number): Reponses {
  return Object.fromEntries(questionsEvaluation(module3).map((q, i) => [q.id, i < justes ? q.bonneIndex : (q.bonneIndex + 1) % 3]));
}

const tenter = (justes: number, stockee: ResultatFormation | undefined, maintenant: Date) =>
  noterEvaluation({ module: module3, apprenant: 'Awa Mensah', reponses: reponses(justes), stockee, maintenant });

function ligneApres(...tentatives: [number, Date][]) {
  let stockee: ResultatFormation | undefined;
  let message = '';
  for (const [justes, quand] of tentatives) {
    const issue = tenter(justes, stockee, quand);
    if (!issue.complet) throw new Error(issue.message);
    stockee = issue.ligne;
    message = issue.message;
  }
  return { ligne: stockee!, message };
}

describe('noterEvaluation', () => {
  const reference1 = `CERT-DMX-MODULE3-${String(JOUR_1.getTime()).slice(-4)}`;

  it.each([
    [5, 20, 'reussi', `Évaluation réussie pour « ${NOM} » : 20/20 (5/5 bonnes réponses). Certificat officiel débloqué !`],
    [4, 16, 'reussi', `Évaluation réussie pour « ${NOM} » : 16/20 (4/5 bonnes réponses). Certificat officiel débloqué !`],
    [3, 12, 'en_cours', 'Note obtenue : 12/20 (3/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.'],
    [0, 0, 'en_cours', 'Note obtenue : 0/20 (0/5). Le seuil requis est de 14/20 — relisez le guide et réessayez.'],
  ])('%i bonnes réponses : %i/20, état %s', (justes, note, etat, message) => {
    const issue = tenter(justes, undefined, JOUR_1);
    const reussi = etat === 'reussi';
    expect(issue).toEqual({
      complet: true,
      note,
      bonnes: justes,
      message,
      ligne: {
        id: 'Awa Mensah::module3',
        apprenant_id: 'Awa Mensah',
        module_id: 'module3',
        etat,
        note,
        reference: reference1,
        ...(reussi ? { date_reussite: '05/03/2026', date_delivrance: '05/03/2026' } : {}),
      },
    });
  });

  it('garde 16, « reussi » et les premières dates après un 8, mais annonce 8/20', () => {
    const { ligne, message } = ligneApres([4, JOUR_1], [2, JOUR_2]);
    expect(ligne).toMatchObject({ note: 16, etat: 'reussi', date_reussite: '05/03/2026', date_delivrance: '05/03/2026', reference: reference1 });
    expect(message).toMatch(/^Note obtenue : 8\/20 \(2\/5\)/);
  });

  it('après un échec, la réussite garde la référence et date les deux champs du jour', () => {
    const echec = ligneApres([1, JOUR_1]).ligne;
    expect(echec).toEqual({ id: 'Awa Mensah::module3', apprenant_id: 'Awa Mensah', module_id: 'module3', etat: 'en_cours', note: 4, reference: reference1 });
    const { ligne } = ligneApres([1, JOUR_1], [5, JOUR_2]);
    expect(ligne).toMatchObject({ note: 20, etat: 'reussi', reference: reference1, date_reussite: '09/04/2026', date_delivrance: '09/04/2026' });
  });

  it.each([
    ['aucune réponse', {}],
    ['quatre réponses', { q1: 0, q2: 1, q3: 1, q4: 0 }],
  ])('quiz incomplet (%s) : message, rien à stocker', (_cas, donnees: Reponses) => {
    expect(noterEvaluation({ module: module3, apprenant: 'A', reponses: donnees, stockee: undefined, maintenant: JOUR_1 })).toEqual({
      complet: false,
      message: MESSAGE_QUIZ_INCOMPLET,
    });
  });
});

describe('références', () => {
  it.each([
    [1765450004821, 'CERT-DMX-MODULE3-4821', 'DIPL-DMX-4821'],
    [1765450000042, 'CERT-DMX-MODULE3-0042', 'DIPL-DMX-0042'],
  ])('à %i ms : %s et %s', (ms, certificat, diplome) => {
    expect(referenceCertificat('module3', ms)).toBe(certificat);
    expect(referenceDiplome(ms)).toBe(diplome);
  });
});

describe('resultatsDeLApprenant', () => {
  it('ne garde que les lignes de l’apprenant dont le module est un texte connu', () => {
    const lignes = [
      { id: 'A::module1', apprenant_id: 'A', module_id: 'module1', etat: 'reussi', note: 16, reference: 'R1' },
      { id: 'B::module2', apprenant_id: 'B', module_id: 'module2', etat: 'reussi', note: 20, reference: 'R2' },
      { id: 'A::7', apprenant_id: 'A', module_id: 7, etat: 'reussi', note: 20, reference: 'R3' },
      { id: 'A::module9', apprenant_id: 'A', module_id: 'module9', etat: 'reussi', note: 20, reference: 'R4' },
      { id: 'A::module4', apprenant_id: 'A', module_id: 'module4', etat: 'en_cours', note: 'x', reference: 'R5' },
    ];
    const resultats = resultatsDeLApprenant(lignes, 'A');
    expect([...resultats.keys()]).toEqual(['module1', 'module4']);
    expect(resultats.get('module4')?.note).toBe(0);
  });
});
