// A write to the BFF: the URL may be built from the variables (the keys used
// in it leave the body), the listed keys are refreshed afterwards, and the
// outcome is announced with a toast.

import { useMutation, useQueryClient, type QueryKey } from '@tanstack/react-query';
import { useNavigate } from 'react-router';
import { BffClient } from './bff-client';
import { CallFailure } from '@/lib/errors/failure';
import { CommandFailure } from '@/platform/command-failure';
import { failureText } from '@/lib/errors/error-text';
import { toast } from '@/lib/toast/toast-queue';

export type RestMethod = 'POST' | 'PUT' | 'PATCH' | 'DELETE';

export type RestMutationOptions<TData, TVariables> = {
  url: string | ((variables: TVariables) => string);
  method?: RestMethod;
  urlParamKeys?: string[];
  invalidateKeys?: QueryKey[];
  onSuccess?: (data: TData) => void;
  onError?: (error: Error) => void;
  successMessage?: string;
  errorMessage?: string;
};

const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value) && Object.getPrototypeOf(value) === Object.prototype;

/** What is left to send once the URL's own keys are taken out; undefined means no body. */
export function restMutationBody(variables: unknown, urlParamKeys: readonly string[]): unknown {
  if (!isPlainObject(variables)) return variables ?? undefined;
  const body = { ...variables };
  for (const key of urlParamKeys) delete body[key];
  return Object.keys(body).length === 0 ? undefined : body;
}

export function useRestMutation<TData = unknown, TVariables = unknown>({
  url,
  method = 'POST',
  urlParamKeys = [],
  invalidateKeys = [],
  onSuccess,
  onError,
  successMessage,
  errorMessage = 'Ocurrió un error al procesar la solicitud',
}: RestMutationOptions<TData, TVariables>) {
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  return useMutation<TData, Error, TVariables>({
    mutationFn: (variables) => {
      const target = typeof url === 'function' ? url(variables) : url;
      const body = restMutationBody(variables, urlParamKeys);
      const request = { url: target, body, withoutBody: body === undefined };
      switch (method) {
        case 'POST':
          return BffClient.post<TData>(request, navigate);
        case 'PUT':
          return BffClient.put<TData>(request, navigate);
        case 'PATCH':
          return BffClient.patch<TData>(request, navigate);
        case 'DELETE':
          return BffClient.delete<TData>({ url: target }, navigate);
        default:
          return Promise.reject(new Error(`Unsupported REST method: ${String(method)}`));
      }
    },
    onSuccess: async (data) => {
      for (const queryKey of invalidateKeys) await queryClient.invalidateQueries({ queryKey });
      if (successMessage) toast({ title: 'Éxito', description: successMessage, variant: 'success', duration: 3000 });
      onSuccess?.(data);
    },
    onError: (error) => {
      // A call that got no answer says what became of it; an answer's failure its code's text or,
      // from a 2xx answer that says it failed, its message; a native failure's wording never.
      const answerMessage = (caught: unknown) => (caught instanceof CommandFailure || caught instanceof CallFailure || !(caught instanceof Error) ? undefined : caught.message || undefined);
      toast({ title: 'Error', description: failureText(error, errorMessage, answerMessage), variant: 'destructive', duration: 5000 });
      onError?.(error);
    },
  });
}
