// The on-screen rendering of a certificate or of the diploma: the header, title,
// learner, shorter statement and signature block of the PDF.
import { EDITEUR_SIGNATAIRE_NOM, EDITEUR_SIGNATAIRE_TITRE, EDITEUR_SLOGAN, NUMERO_ASSISTANCE_AFFICHE } from '../domaine/produit';
import { declarationCourte, intituleTitre, type DemandeTitre } from './titres';
import { MEDIAS_TITRE } from './medias-titre';

export function RenduTitre({ demande }: { demande: DemandeTitre }) {
  return (
    <div className="korval-titre-officiel">
      <div className="korval-titre-bandeau" />
      <div className="korval-titre-entete">
        <div>
          <strong className="korval-titre-editeur">KORVAL</strong>
          <em>{EDITEUR_SLOGAN}</em>
          <span>WhatsApp officiel : {NUMERO_ASSISTANCE_AFFICHE}</span>
        </div>
        <img src={MEDIAS_TITRE.logo} alt="" />
        <div className="korval-titre-references">
          <strong>Réf. : {demande.reference}</strong>
          <span>Réussite : {demande.dateReussite}</span>
          <span>Délivré le : {demande.dateDelivrance}</span>
        </div>
      </div>
      <div className="korval-titre-filet" />
      <h3 className="korval-titre-intitule">{intituleTitre(demande)}</h3>
      <p className="korval-titre-decerne">Décerné à</p>
      <p className="korval-titre-apprenant">{demande.apprenant}</p>
      <p className="korval-titre-declaration">{declarationCourte(demande)}</p>
      <div className="korval-titre-signature">
        <span>Fait à Brazzaville, le {demande.dateDelivrance}</span>
        <strong className="korval-titre-pour">POUR KORVAL</strong>
        <strong>{EDITEUR_SIGNATAIRE_TITRE}</strong>
        <div className="korval-titre-visa">
          <img src={MEDIAS_TITRE.signature} alt="" />
          <img src={MEDIAS_TITRE.cachet} alt="" />
        </div>
        <strong className="korval-titre-signataire">{EDITEUR_SIGNATAIRE_NOM}</strong>
      </div>
    </div>
  );
}
