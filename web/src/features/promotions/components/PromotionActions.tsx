// "Editar", "Desactivar/Activar cupón|oferta" and "Eliminar cupón|oferta",
// each switch and deletion after a confirmation, its button held while the
// request runs.

import { useQueryClient } from '@tanstack/react-query';
import { Pencil } from 'lucide-react';
import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useAccess } from '@/app/access/use-access';
import type { Promotion } from '@/domain/promotions/promotion';
import { queryKeys } from '@/lib/query-keys';
import { deletePromotion, togglePromotion } from '@/services/promotions/promotion-calls';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { Button } from '@/ui/button';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { toast } from '@/lib/toast/toast-queue';
import { promotionTexts } from '../logic/promotion-texts';

type Pending = 'toggle' | 'delete' | null;

export function PromotionActions({ kind, promotion }: { kind: PromotionKindName; promotion: Promotion }) {
  const texts = promotionTexts[kind];
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [asking, setAsking] = useState<Pending>(null);
  const [running, setRunning] = useState<Pending>(null);
  const { canModify, canDelete } = useAccess(texts.accessKey);
  const on = promotion.isActive;

  const run = async (what: 'toggle' | 'delete') => {
    if (running) return;
    setRunning(what);
    try {
      if (what === 'toggle') {
        await togglePromotion(kind, promotion.id);
        toast({ title: texts.toggledTitle(on), description: texts.toggledText(on, promotion.name), variant: 'success', duration: 5000 });
      } else {
        await deletePromotion(kind, promotion.id);
        toast({ title: texts.deletedTitle, description: texts.deletedText(promotion.name), variant: 'success', duration: 5000 });
      }
      setAsking(null);
      await queryClient.invalidateQueries({ queryKey: [kind === 'coupon' ? queryKeys.coupons : queryKeys.offers] });
    } catch {
      toast({ title: 'Error!', description: what === 'toggle' ? texts.toggleFailure(on) : texts.deleteFailure, variant: 'destructive', duration: 5000 });
    } finally {
      setRunning(null);
    }
  };

  // A user who may only read the list sees no action: the edit page would refuse
  // them, and the switch and the deletion are not theirs to send.
  if (!canModify && !canDelete) return null;

  return (
    <div className="flex flex-wrap justify-end gap-2">
      {canModify && (
        <>
          <Button variant="outline" size="sm" onClick={() => navigate(`${texts.path}/editar/${encodeURIComponent(promotion.id)}`)}>
            <Pencil className="h-4 w-4" aria-hidden />
            Editar
          </Button>
          <Button variant={on ? 'warning' : 'success'} size="sm" disabled={running !== null} onClick={() => setAsking('toggle')}>
            {`${on ? 'Desactivar' : 'Activar'} ${texts.noun}`}
          </Button>
        </>
      )}
      {canDelete && (
        <Button variant="destructive" size="sm" disabled={running !== null} onClick={() => setAsking('delete')}>
          {texts.deleteButton}
        </Button>
      )}
      <ConfirmDialog
        open={asking !== null}
        onOpenChange={(open) => !open && setAsking(null)}
        title={asking === 'delete' ? texts.deleteButton : `${on ? 'Desactivar' : 'Activar'} ${texts.noun}`}
        description={asking === 'delete' ? texts.deleteQuestion(promotion.name) : texts.toggleQuestion(on, promotion.name)}
        confirmText={asking === 'delete' ? 'Eliminar' : on ? 'Desactivar' : 'Activar'}
        confirmVariant={asking === 'delete' ? 'destructive' : 'default'}
        loading={running !== null}
        onConfirm={() => asking && run(asking)}
      />
    </div>
  );
}
