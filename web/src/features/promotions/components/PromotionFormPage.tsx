// "Crear/Editar cupón" and "Crear/Editar oferta": the pages around the one form;
// an edit reads the promotion first.

import type { ReactNode } from 'react';
import { Navigate, useParams } from 'react-router';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { usePromotion } from '@/services/promotions/use-promotion';
import { Alert } from '@/ui/alert';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { formValuesOf } from '../logic/promotion-form';
import { isKnownKind, promotionTexts } from '../logic/promotion-texts';
import { PromotionForm } from './promotion-form/PromotionForm';

function Frame({ kind, title, path, children }: { kind: PromotionKindName; title: string; path: string; children: ReactNode }) {
  const texts = promotionTexts[kind];
  return (
    <div className="mx-auto grid max-w-4xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }, { name: title, path }]} />
      <PageHeader title={title} infoTitle={texts.title} infoBody={texts.info} />
      {children}
    </div>
  );
}

function CreatePromotion({ kind }: { kind: PromotionKindName }) {
  const texts = promotionTexts[kind];
  return (
    <Frame kind={kind} title={texts.create} path={`${texts.path}/crear`}>
      <PromotionForm kind={kind} />
    </Frame>
  );
}

/** Edits the promotion the list shows under that id; without one, back to the list. */
function EditPromotion({ kind }: { kind: PromotionKindName }) {
  const texts = promotionTexts[kind];
  const { id = '' } = useParams();
  const read = usePromotion(kind, id);
  const promotion = read.promotion;
  if (!id) return <Navigate to={texts.path} replace />;
  let body;
  if (read.query.isError) body = <Alert variant="destructive">{texts.readFailure}</Alert>;
  else if (read.query.isLoading) body = <SpinnerBox />;
  else if (!promotion) return <Navigate to={texts.path} replace />;
  else body = <PromotionForm key={promotion.id} kind={kind} id={promotion.id} start={formValuesOf(promotion)} storedKindUnknown={!isKnownKind(promotion.discountType)} />;
  return (
    <Frame kind={kind} title={texts.edit} path={`${texts.path}/editar/${encodeURIComponent(id)}`}>
      {body}
    </Frame>
  );
}

export const CreateCoupon = () => <CreatePromotion kind="coupon" />;
export const EditCoupon = () => <EditPromotion kind="coupon" />;
export const CreateOffer = () => <CreatePromotion kind="offer" />;
export const EditOffer = () => <EditPromotion kind="offer" />;
