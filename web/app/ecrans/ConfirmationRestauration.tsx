// The restore's second step: what the checked backup would replace, and the
// safety copy made before it does.
import type { PlanRestauration } from '../../db/plan-restauration';
import { texteConfirmationRestauration } from './messages-sauvegarde';

export function ConfirmationRestauration({ plan }: { plan: PlanRestauration }) {
  return (
    <>
      <p data-testid="resume-restauration">{texteConfirmationRestauration(plan)}</p>
      <p className="korval-discret">
        Avant de remplacer quoi que ce soit, une copie chiffrée de vos données actuelles est enregistrée avec la même phrase secrète.
      </p>
    </>
  );
}
