// "Buscar marca existente": brands of the master data, several at once.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { useMutation, useQueryClient } from '@tanstack/react-query';
import { Check, X } from 'lucide-react';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import { queryKeys } from '@/lib/query-keys';
import { addMasterBrands } from '@/services/catalog/brand-writes';
import { MessageAlert } from '@/ui/alert';
import { Badge } from '@/ui/badge';
import { LoadingButton } from '@/ui/button';
import { SpinnerBox } from '@/ui/feedback';
import { FormSection } from '@/ui/FormSection';
import { Input } from '@/ui/input';
import { toast } from '@/lib/toast/toast-queue';
import { cn } from '@/ui/cn';
import { useMasterBrands, type MasterBrand } from '@/services/catalog/master-brands';
import { addBrandsText, addedBrandsText, selectedText, toggleMasterBrand } from '../logic/brand-rules';
import { failureSentence } from '@/lib/errors/error-text';
import { destinations } from '@/lib/destinations';
import { holdsText } from '@/lib/format/text';

export function MasterBrandChoice() {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const masters = useMasterBrands();
  const [text, setText] = useState('');
  const [selection, setSelection] = useState<MasterBrand[]>([]);
  const shown = masters.items.filter((brand) => holdsText(brand.name, text));
  const add = useMutation({
    mutationFn: (brands: MasterBrand[]) => addMasterBrands(brands.map((brand) => brand.id)),
    onSuccess: (_, brands) => {
      queryClient.removeQueries({ queryKey: [queryKeys.brands] });
      toast({ title: 'Marca(s) agregada(s) correctamente', description: addedBrandsText(brands.length), variant: 'success', duration: 5000 });
      setSelection([]);
      navigate(destinations.proveedoresMarcas.href());
    },
    onError: (error) => toast({ title: 'Error', description: failureSentence('Ocurrió un error al agregar la marca', error), variant: 'destructive', duration: 5000 }),
  });
  // Once, and held after it succeeded until the brands list has come: a press before it must not add them again.
  const send = useSingleFlight((brands: MasterBrand[]) => add.mutateAsync(brands), { holdAfterSuccess: true });
  return (
    <FormSection title="Nombre de la marca" hint={<>Busca si la marca que deseas agregar ya la tenemos pre-cargada.<br />Si no existe la marca que buscas, podes crear una marca personalizada.</>}>
      <div className="flex items-center gap-3">
        <div className="w-80">
          <Input kind="search" placeholder="Buscar marca..." value={text} onChange={(event) => setText(event.target.value)} onClear={() => setText('')} />
        </div>
        {selection.length > 0 && <span className="text-sm text-slate-500">{selectedText(selection.length)}</span>}
      </div>
      {selection.length > 0 && (
        <div className="flex flex-wrap gap-2">
          {selection.map((brand) => (
            <Badge key={brand.id} variant="secondary" className="gap-1">
              {brand.name}
              <button type="button" aria-label={`Eliminar ${brand.name}`} onClick={() => setSelection(toggleMasterBrand(selection, brand))}>
                <X className="h-3 w-3" />
              </button>
            </Badge>
          ))}
        </div>
      )}
      {masters.query.isLoading ? (
        <SpinnerBox />
      ) : masters.query.isError ? (
        <MessageAlert message="Ocurrió un error al traer las marcas! Por favor, intente más tarde." />
      ) : shown.length === 0 ? (
        <p className="text-sm text-slate-500">No se encontraron marcas...</p>
      ) : (
        <ul className="grid max-h-72 gap-1 overflow-auto rounded-md border border-slate-200 p-1 sm:grid-cols-2">
          {shown.map((brand) => {
            const chosen = selection.some((entry) => entry.id === brand.id);
            return (
              <li key={brand.id}>
                <button type="button" aria-pressed={chosen} onClick={() => setSelection(toggleMasterBrand(selection, brand))} className={cn('flex w-full items-center justify-between rounded px-3 py-2 text-left text-sm hover:bg-slate-100', chosen && 'bg-slate-100 font-medium')}>
                  {brand.name}
                  {chosen && <Check className="h-4 w-4" aria-hidden />}
                </button>
              </li>
            );
          })}
        </ul>
      )}
      <div>
        <LoadingButton loading={add.isPending} disabled={selection.length === 0} onClick={() => void send(selection)}>
          {addBrandsText(selection.length)}
        </LoadingButton>
      </div>
    </FormSection>
  );
}
